/*
 * Covers drop-down DataWindows: a column whose cells hold a code and show a name looked up in a
 * child list. The list is loaded from the database when first needed, and set_child_filter narrows
 * the rows it holds without another read. A narrowed list limits the choices only, as names are
 * still found for hidden rows. Binding a transaction again drops the children along with their
 * conditions.
 */
#include <gtest/gtest.h>

#include "dw_fixture.h"
#include "runtime/call_failed.h"

namespace rt::dw {
namespace {

class DropDown : public testing::EngineDb {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it registers the supplier object that gys refers to and
    // connects sqlca.
    EngineDb::SetUp();
    bills.settransobject(sqlca);
    bills.insertrow(0);
  }

  // Gives the codes in list order, so a test checks rows and sorting at once. The child is fetched
  // on each call, since a pointer kept across settransobject would refer to a dropped list.
  std::string child_codes() {
    DataWindow* list = bills.child("gys");
    std::string out;
    for (long r = 1; r <= list->rowcount(); ++r)
      out += (r > 1 ? "," : "") + list->getitemstring(r, "suppliercode").as_string();
    return out;
  }

  DataWindow bills{testing::bills_object()};
};

TEST_F(DropDown, ACellShowsTheDisplayColumnOfItsChildRow) {
  // A code missing from the list shows itself, and a null shows nothing.
  struct Case {
    Value stored;
    const char* shown;
  } cases[] = {{Value("001"), "华光纸业"}, {Value("999"), "999"}, {Value::null(Type::String), ""}};
  for (const auto& c : cases) {
    bills.setitem(1, "gys", c.stored);
    EXPECT_EQ(bills.display_text(1, "gys"), c.shown) << c.stored.debug();
  }
  EXPECT_EQ(child_codes(), "001,002,003") << "retrieved once, sorted by its own object";
}

// Each condition is applied to the full list, not to what the last one left: 003 can follow
// 001,002. Matching ignores case, as '%zy%' finds MZY and HGZY, and a doubled quote stands for one
// quote.
TEST_F(DropDown, ALaterFilterReplacesTheEarlierOne) {
  struct Step {
    const char* condition;
    const char* codes;
  } steps[] = {
      {"suppname_py like '%zy%' or suppname like '%zy%'", "001,002"},
      {"suppname_py like '%ab%' or suppname like '%ab%'", "003"},
      {"suppname like '%It''s%'", "003"},
      {"suppname_py like '%nothing%'", ""},
      {"", "001,002,003"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(bills.set_child_filter("gys", s.condition), 1) << s.condition;
    EXPECT_EQ(child_codes(), s.codes) << s.condition;
  }
  bills.set_child_filter("gys", "suppname like '%AB%'");
  bills.setitem(1, "gys", Value("002"));
  EXPECT_EQ(bills.display_text(1, "gys"), "某纸业") << "a narrowed list still names every stored value";
  EXPECT_EQ(bills.set_child_filter("gys", "suppname like"), -1);
  EXPECT_EQ(child_codes(), "003") << "a bad condition leaves the list as it was";
  // The new supplier matches the condition and is committed, so its absence below shows that no
  // new read took place.
  exec("INSERT INTO supplier VALUES ('004', 'AB纸业', 'ABZY')");
  ASSERT_EQ(sqlca.commit(), 0);
  EXPECT_EQ(bills.set_child_filter("gys", "suppname like '%AB%'"), 1);
  EXPECT_EQ(child_codes(), "003") << "narrowing reads the rows the list holds, never the database";
  bills.set_child_filter("gys", "");
  EXPECT_EQ(child_codes(), "001,002,003");
}

TEST_F(DropDown, TheConditionInForceIsTheLastOneTheListTook) {
  const std::string zy = "suppname_py like '%zy%' or suppname like '%zy%'";
  const std::string ab = "suppname like '%AB%'";
  EXPECT_EQ(bills.child_filter("gys"), std::nullopt) << "never narrowed";
  bills.set_child_filter("gys", zy);
  EXPECT_EQ(bills.child_filter("gys"), zy);
  bills.set_child_filter("gys", ab);
  EXPECT_EQ(bills.child_filter("gys"), ab) << "replaced, not joined";
  bills.set_child_filter("gys", "suppname like");
  EXPECT_EQ(bills.child_filter("gys"), ab) << "a bad condition is not taken";
  // Neither reset nor a new retrieve removes the condition. The retrieve returns 0 because the
  // lines table is empty.
  bills.reset();
  const DateTime day{{2026, 3, 1}, {0, 0, 0, 0}};
  EXPECT_EQ(bills.retrieve(Value("%"), Value(day), Value(day), Value("*")), 0);
  EXPECT_EQ(bills.child_filter("gys"), ab) << "the list is read again, still narrowed";
  EXPECT_EQ(child_codes(), "003");
  bills.set_child_filter("gys", "");
  EXPECT_EQ(bills.child_filter("gys"), std::nullopt) << "\"\" narrows nothing";
  bills.set_child_filter("gys", ab);
  bills.settransobject(sqlca);
  EXPECT_EQ(bills.child_filter("gys"), std::nullopt) << "dropped with the children";
  EXPECT_EQ(bills.child_filter("lsh"), std::nullopt) << "a column without a list";
  EXPECT_THROW(bills.child_filter("nosuch"), CallFailed);
}

TEST_F(DropDown, ColumnsWithoutAListRefuseNarrowing) {
  EXPECT_THROW(bills.set_child_filter("rkrq", "1 = 1"), CallFailed) << "the placeholder object";
  EXPECT_THROW(bills.set_child_filter("lsh", "1 = 1"), CallFailed) << "no drop-down DataWindow";
  Definition unknown = testing::bills_object();
  // Index 3 is gys. The constructor accepts the unregistered name; the failure comes only when the
  // child is asked for.
  unknown.columns[3].edit.dddw_object = "d_not_registered";
  DataWindow dw(unknown);
  EXPECT_THROW(dw.child("gys"), CallFailed);
}

TEST_F(DropDown, AChildWithoutTransactionWaitsForOne) {
  DataWindow unbound(testing::bills_object());
  unbound.insertrow(0);
  unbound.setitem(1, "gys", Value("001"));
  // Without a transaction the cell falls back to its code. That first miss must not be remembered,
  // or the name would not appear after settransobject.
  EXPECT_EQ(unbound.display_text(1, "gys"), "001");
  unbound.settransobject(sqlca);
  EXPECT_EQ(unbound.display_text(1, "gys"), "华光纸业");
}

}  // namespace
}  // namespace rt::dw
