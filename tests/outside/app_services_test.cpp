// The outside application services: the clock, the privileged user setting,
// the checked dw_test reference, drop-down narrowing, the print preview's
// snapshot and the drop-down objects over the application database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "outside/app_globals.h"
#include "outside/dropdown_objects.h"
#include "outside/gf_gettime.h"
#include "outside/uf_sql_free.h"
#include "outside/w_dw_print_preview.h"
#include "runtime/call_failed.h"
#include "runtime/dw/registry.h"
#include "runtime/ui/application.h"
#include "runtime/ui/user.h"
#include "tests/seams/fixed_clock.h"
#include "tests/support/demo_db.h"

namespace {

using rt::dw::BandKind;
using rt::dw::ObjectKind;

// A window with one DataWindow over suppliers: a list to print and a column
// with the supplier drop-down.
const rt::dw::Definition& supplier_sheet() {
  // Tests the services that windows take from the application around them, using a small supplier
  // window and a demo database. The fixture registers the objects and windows and makes its
  // application the current one. The clock function and the globals depend on that shared state,
  // so it is set before each fixture test and cleared after it. Two tests do without the fixture
  // and set the state they need themselves.
  static const rt::dw::Definition def{
      .name = "t_supplier_sheet",
      .select = "SELECT suppliercode , suppname FROM supplier WHERE suppliercode like :a1",
      .arguments = {{"a1", rt::Type::String}},
      .columns = {{.name = "suppliercode",
                   .dbname = "supplier.suppliercode",
                   .width = 10,
                   .edit = {.kind = rt::dw::EditKind::dddw,
                            .dddw_object = "d_supplier",
                            .dddw_display = "suppname",
                            .dddw_data = "suppliercode"},
                   .tab = 10},
                  {.name = "suppname", .dbname = "supplier.suppname", .width = 40}},
      .objects = {{.name = "t_title", .kind = ObjectKind::text, .band = BandKind::header, .text = "title"},
                  {.name = "t_note", .kind = ObjectKind::text, .band = BandKind::summary, .text = "note"},
                  {.name = "suppliercode", .kind = ObjectKind::column},
                  {.name = "suppname", .kind = ObjectKind::column}},
  };
  return def;
}

class w_sheet : public rt::ui::Window {
 public:
  w_sheet() { dw_1.set_dataobject(supplier_sheet()); }
  void create() override { add(dw_1, "dw_1"); }
  long open() {
    // A sheet just opened has its supplier drop-down filled, but no rows of its own until a test
    // calls retrieve.
    dw_1.settransobject(sqlca());
    return message().eventresult;
  }
  rt::ui::DataWindowControl dw_1;
};

const rt::ui::VtableInfo* sheet_vtable() {
  // Static, because the application is given a pointer to it, which has to stay valid after this
  // function returns.
  static const rt::ui::VtableInfo info{
      "w_sheet", &rt::ui::make_window<w_sheet>, {{"w_sheet", rt::Event::open, rt::ui::handler<&w_sheet::open>}}};
  return &info;
}

class AppServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outside::register_objects();
    app.register_window(sheet_vtable());
    app.register_window(getVtableInfo_w_dw_print_preview());
    outside::set_application(&app);
    // The globals outlive a test, so values left by an earlier one are wiped before the test body
    // runs.
    outside::reset_globals();
  }
  // Runs before the members are destroyed, so neither the globals nor the current application are
  // left pointing at an object that is gone.
  void TearDown() override {
    outside::reset_globals();
    outside::set_application(nullptr);
  }
  // The cast to a reference throws if the window opened is of another type.
  w_sheet& open_sheet() { return dynamic_cast<w_sheet&>(*user.open("w_sheet")); }
  // Reads a number from the database itself, so the expectations follow the demo data and need not
  // repeat its size.
  long scalar(const std::string& sql) {
    return test_support::query_value(db.sqlca(), sql, {}, rt::Type::Long).as_long();
  }

  // The order of these members matters: app is built from db, dialogs and clock, and user from
  // app, and they are destroyed in reverse.
  test_support::DemoDb db;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2024, 3, 15}, {9, 30, 5}}};
  rt::ui::Application app{db.sqlca(), dialogs, clock};
  rt::ui::User user{app};
};

TEST_F(AppServicesTest, GetTimeIsTheApplicationClock) {
  EXPECT_EQ(outside::gf_gettime(), rt::Value(rt::DateTime{{2024, 3, 15}, {9, 30, 5}}));
  clock.set(rt::DateTime{{2025, 1, 1}, {0, 0, 1}});
  // The second reading shows that the time is asked for on each call and not kept from the first.
  EXPECT_EQ(outside::gf_gettime(), rt::Value(rt::DateTime{{2025, 1, 1}, {0, 0, 1}}));
}

TEST(GetTimeWithoutHost, FailsAsACall) {
  outside::set_application(nullptr);
  EXPECT_THROW(outside::gf_gettime(), rt::CallFailed);
}

TEST(PrivilegedUser, HostSettingBeatsEnvironmentBeatsDefault) {
  outside::reset_globals();
  unsetenv(outside::kPrivilegedUserVariable);
  EXPECT_EQ(outside::privileged_user(), "admin");
  // No reset follows, yet the new value shows at once: the variable is read on each call, not once
  // at the start.
  setenv(outside::kPrivilegedUserVariable, "0009", 1);
  EXPECT_EQ(outside::privileged_user(), "0009");
  outside::set_privileged_user("0001");
  EXPECT_EQ(outside::privileged_user(), "0001");
  // The reset drops the host's setting but leaves the environment alone, so 0009 comes back.
  outside::reset_globals();
  EXPECT_EQ(outside::privileged_user(), "0009");
  // The environment belongs to the whole process, and a value left here would reach later tests.
  unsetenv(outside::kPrivilegedUserVariable);
}

TEST_F(AppServicesTest, GlobalsStartAsEmptyTextNotNull) {
  for (const rt::Value* g : {&outside::gs_userid, &outside::sys_user, &outside::gsmc, &outside::ck}) {
    EXPECT_EQ(*g, rt::Value(""));
  }
  EXPECT_EQ(outside::dw_test.get(), nullptr);
}

TEST_F(AppServicesTest, DwTestReadsNullOnceItsWindowIsGone) {
  w_sheet& sheet = open_sheet();
  outside::dw_test = rt::ui::Ref<rt::ui::DataWindowControl>(app, sheet.dw_1);
  EXPECT_EQ(outside::dw_test.get(), &sheet.dw_1);
  user.close(sheet);
  EXPECT_EQ(outside::dw_test.get(), nullptr);
  // get reports the closed window as null, while dereferencing turns it into CallFailed, so a
  // stale control is not reached either way.
  EXPECT_THROW(*outside::dw_test, rt::CallFailed);
}

TEST_F(AppServicesTest, SqlFreeReplacesTheEarlierCondition) {
  w_sheet& sheet = open_sheet();
  rt::dw::DataWindow* child = sheet.dw_1.child("suppliercode");
  ASSERT_NE(child, nullptr);
  long all = scalar("SELECT count(*) FROM supplier");
  ASSERT_EQ(child->rowcount(), all);
  outside::uf_sql_free(sheet.dw_1, "suppliercode", "suppname like '%纸业%'");
  EXPECT_EQ(child->rowcount(), scalar("SELECT count(*) FROM supplier WHERE suppname like '%纸业%'"));
  // A second condition alone would leave no row if conditions accumulated.
  outside::uf_sql_free(sheet.dw_1, "suppliercode", "suppname_py like '%HZ%' or suppname like '%HZ%'");
  EXPECT_EQ(child->rowcount(), 1);
  EXPECT_EQ(child->getitemstring(1, "suppliercode"), rt::Value("G002"));
  // The pattern %% matches text of any length, even empty, so this condition brings back the full
  // list.
  outside::uf_sql_free(sheet.dw_1, "suppliercode", "suppname_py like '%%' or suppname like '%%'");
  EXPECT_EQ(child->rowcount(), all);
}

TEST_F(AppServicesTest, PreviewKeepsWhatItWasShownAfterTheSourceChangesAndCloses) {
  w_sheet& sheet = open_sheet();
  sheet.dw_1.retrieve("G00%");
  sheet.dw_1.object("t_title.text") = rt::Value("某印刷厂");
  sheet.dw_1.object("t_note.visible") = rt::Value(0);
  // insertrow(0) appends: after G001 to G005 the new row is number 6.
  sheet.dw_1.insertrow(0);
  auto* preview = dynamic_cast<outside::w_dw_print_preview*>(app.openwindow("w_dw_print_preview", sheet.dw_1));
  ASSERT_NE(preview, nullptr);
  // The sheet is closed before the snapshot is read, so a snapshot that merely pointed into it
  // would fail the checks below.
  user.close(sheet);

  const auto& shot = preview->snapshot();
  EXPECT_EQ(shot.dataobject, "t_supplier_sheet");
  ASSERT_EQ(shot.rows.size(), 6u);  // G001..G005 and the empty row added
  EXPECT_EQ(shot.cell(1, "suppname"), "上海晨光纸业有限公司");
  EXPECT_EQ(shot.cell(6, "suppname"), "");
  ASSERT_NE(shot.object("t_title"), nullptr);
  EXPECT_EQ(shot.object("t_title")->text, "某印刷厂");
  EXPECT_FALSE(shot.object("t_note")->visible);
  EXPECT_TRUE(shot.object("suppname")->visible);
  EXPECT_EQ(shot.object("t_none"), nullptr);
  // Rows count from 1, so 7 is the first one past the end and has to fail instead of giving an
  // empty cell.
  EXPECT_THROW(shot.cell(7, "suppname"), rt::CallFailed);
}

TEST_F(AppServicesTest, APrintWhileThePreviewIsOpenReplacesWhatItShows) {
  w_sheet& sheet = open_sheet();
  sheet.dw_1.retrieve("G001");
  auto* preview = dynamic_cast<outside::w_dw_print_preview*>(app.openwindow("w_dw_print_preview", sheet.dw_1));
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->snapshot().rows.size(), 1u);
  sheet.dw_1.retrieve("G00%");
  sheet.dw_1.object("t_title.text") = rt::Value("第二份");
  // The user bringing the preview forward hands it nothing new.
  user.activate(*preview);
  EXPECT_EQ(preview->snapshot().rows.size(), 1u);

  // Opening the preview while it is open gives back the same window with new contents, so the
  // sheet and one preview make two open windows.
  EXPECT_EQ(app.openwindow("w_dw_print_preview", sheet.dw_1), preview);
  EXPECT_EQ(app.open_windows().size(), 2u);
  EXPECT_EQ(preview->snapshot().rows.size(), 5u);
  EXPECT_EQ(preview->snapshot().object("t_title")->text, "第二份");
  // Two openwindow calls make two prints; the activation between them is not counted.
  EXPECT_EQ(preview->prints(), 2u);
  user.close(sheet);
  // With the sheet closed, activating must not look for the old source: the five rows stay and no
  // runtime error is recorded.
  user.activate(*preview);
  EXPECT_EQ(preview->snapshot().rows.size(), 5u);
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(AppServicesTest, PreviewWithoutADataWindowIsARuntimeError) {
  // The call itself does not throw. The application records the failure, with the window's name in
  // where.
  app.openwindow("w_dw_print_preview");
  ASSERT_FALSE(app.runtime_errors().empty());
  EXPECT_NE(app.runtime_errors().back().where.find("w_dw_print_preview"), std::string::npos);
}

// One drop-down object: the function that returns its definition, the columns it has to offer and
// the table whose rows it has to list.
struct DropdownCase {
  const rt::dw::Definition& (*object)();
  std::vector<const char*> columns;
  const char* table;
};

TEST_F(AppServicesTest, DropdownObjectsListTheirWholeTableWithTheNamedColumns) {
  const DropdownCase cases[] = {
      {outside::d_supplier, {"suppliercode", "suppname", "jc", "suppname_py"}, "supplier"},
      {outside::d_gysb, {"suppliercode", "suppname", "suppname_py"}, "supplier"},
      {outside::d_emloyee, {"empcode", "empname"}, "empoyee"},
      {outside::d_outer, {"wfcode", "jc"}, "wfcs"},
      {outside::d_gc, {"gcname"}, "gc"},
      {outside::d_dzyj1, {"bh", "name", "name_py"}, "dzyj"},
      {outside::d_guige, {"bh", "guige"}, "guige"},
      {outside::d_ys, {"ysbh", "ysname"}, "ys"},
      {outside::d_unit, {"id", "proname"}, "unit"},
  };
  for (const auto& c : cases) {
    const rt::dw::Definition& def = c.object();
    // Compares addresses: the registry has to hand out the very object that the function returns,
    // not an equal copy.
    EXPECT_EQ(rt::dw::find_object(def.name), &def) << def.name;
    rt::dw::DataWindow dw(def);
    dw.settransobject(db.sqlca());
    // retrieve returns the number of rows, and equality with the plain count shows that the
    // object's select leaves no row out.
    EXPECT_EQ(dw.retrieve(), scalar(std::string("SELECT count(*) FROM ") + c.table)) << def.name;
    // An index below 0 would mean that the object lacks the column.
    for (const char* column : c.columns) EXPECT_GE(dw.column_index(column), 0) << def.name << "." << column;
  }
}

}  // namespace
