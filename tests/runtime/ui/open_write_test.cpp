// A handler that a failed call ends between its first write and its COMMIT
// must not leave the write lock to stop the other desks: two connections to
// one database, the second a desk that saves meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/sql/transaction.h"
#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

class w_writer : public rt::ui::Window {
 public:
  void create() override {
    add(cb_1, "cb_1");
    add(cb_2, "cb_2");
    add(cb_3, "cb_3");
  }
  // Writes a row, then fails before its COMMIT.
  long cb_1_clicked() {
    sqlca().execute("INSERT INTO probe_rows (who) VALUES ('cb_1')");
    never_created.parent();
    sqlca().commit();
    return 1;
  }
  // Writes a row, raises cb_1 inside its own write, and commits.
  long cb_2_clicked() {
    sqlca().execute("INSERT INTO probe_rows (who) VALUES ('cb_2')");
    raise(cb_1, rt::Event::clicked);
    sqlca().commit();
    return 1;
  }
  // Writes a row, then reaches a window that is not open.
  long cb_3_clicked() {
    sqlca().execute("INSERT INTO probe_rows (who) VALUES ('cb_3')");
    app().global<w_writer>("w_reader")->title = "reached";
    sqlca().commit();
    return 1;
  }

  rt::ui::Button cb_1, cb_2, cb_3;
  rt::ui::Button never_created;
};

const rt::ui::VtableInfo* getVtableInfo_w_writer() {
  using W = w_writer;
  using rt::ui::handler;
  static const rt::ui::VtableInfo info{"w_writer",
                                       &rt::ui::make_window<W>,
                                       {
                                           {"cb_1", rt::Event::clicked, handler<&W::cb_1_clicked>},
                                           {"cb_2", rt::Event::clicked, handler<&W::cb_2_clicked>},
                                           {"cb_3", rt::Event::clicked, handler<&W::cb_3_clicked>},
                                       }};
  return &info;
}

class OpenWrite : public UiFixture {
 protected:
  OpenWrite() {
    rt::sql::testing::TempDatabase& database = use_database();
    EXPECT_EQ(sqlca.execute("CREATE TABLE probe_rows (" + database.id_key() + ", who TEXT)"), 0) << sqlca.sqlerrtext;
    EXPECT_EQ(sqlca.commit(), 0);
    other = database.connect();
    app.register_window(getVtableInfo_w_writer());
    app.on_logged = [this](const rt::ui::RuntimeError& e) { logged.push_back(e.where + " " + e.statement); };
  }

  // The rows another desk sees, in the order written.
  std::string stored() {
    std::string rows;
    rt::sql::Cursor c(*other, "SELECT who FROM probe_rows ORDER BY id", {});
    c.open();
    rt::Value who = rt::Value::null(rt::Type::String);
    while (c.fetch({&who}) == 0) rows += who.as_string() + " ";
    c.close();
    return rows;
  }

  std::unique_ptr<rt::sql::Transaction> other;
  std::vector<std::string> logged;
};

TEST_F(OpenWrite, AHandlerEndedByAFailedCallRollsBackTheWriteItOpened) {
  auto& w = dynamic_cast<w_writer&>(*user.open("w_writer"));
  ASSERT_TRUE(user.click(w.cb_1));
  ASSERT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_FALSE(sqlca.in_write());
  EXPECT_EQ(other->execute("INSERT INTO probe_rows (who) VALUES ('other desk')"), 0)
      << "the other desk's save waited for the lock: " << other->sqlerrtext;
  EXPECT_EQ(other->commit(), 0);
  EXPECT_EQ(stored(), "other desk ");
  EXPECT_EQ(logged, (std::vector<std::string>{"w_writer.cb_1.clicked ", "w_writer.cb_1.clicked ROLLBACK"}));
}

// The failed handler ran inside its caller's write: that write is the
// caller's to commit, with what the failed handler wrote before failing.
TEST_F(OpenWrite, AFailureInsideARaisedEventLeavesTheCallersWriteOpen) {
  auto& w = dynamic_cast<w_writer&>(*user.open("w_writer"));
  ASSERT_TRUE(user.click(w.cb_2));
  EXPECT_EQ(app.runtime_errors().size(), 1u);
  EXPECT_EQ(stored(), "cb_2 cb_1 ");
  EXPECT_EQ(logged, std::vector<std::string>{"w_writer.cb_1.clicked "});
}

// The notice of a stale reference is modal on the desktop: shown before the
// rollback, it would keep every other desk's save waiting on its user.
TEST_F(OpenWrite, AStaleReferenceIsShownOnlyOnceTheWriteItLeftOpenIsRolledBack) {
  auto& w = dynamic_cast<w_writer&>(*user.open("w_writer"));
  long saved_meanwhile = -1;
  dialogs.while_notice = [&] {
    saved_meanwhile = other->execute("INSERT INTO probe_rows (who) VALUES ('other desk')");
    if (saved_meanwhile == 0) saved_meanwhile = other->commit();
  };
  ASSERT_TRUE(user.click(w.cb_3));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "运行时错误");
  EXPECT_EQ(saved_meanwhile, 0) << "the other desk's save waited on the notice: " << other->sqlerrtext;
  EXPECT_EQ(stored(), "other desk ");
  EXPECT_EQ(logged, (std::vector<std::string>{"w_writer.cb_3.clicked ", "w_writer.cb_3.clicked ROLLBACK"}));
}

}  // namespace
}  // namespace probe
