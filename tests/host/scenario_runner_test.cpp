/*
 * Runs whole scenarios through a scripted session and judges them by exit code and transcript. A
 * small window defined here is the target: its table ties button clicks to handlers that show
 * dialogs, fail, print and change the database, and the scenarios click those buttons and compare
 * the results. Each run gets a session of its own, so open windows, queued answers and dialogs do
 * not pass from one scenario to the next. The exit code is 0 when the expectations held, 1 when
 * one failed and 2 when the scenario itself could not be carried out.
 */
#include "host/script/scenario_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "runtime/call_failed.h"
#include "runtime/dw/definition.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"

namespace host::script {
namespace {

// A printout of no rows whose title shows and whose page number is hidden.
const rt::dw::Definition& d_probe_print() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const rt::dw::Definition def = [] {
    rt::dw::Definition d;
    d.name = "d_probe_print";
    d.select = "SELECT 1";
    d.objects = {{.name = "t_title", .band = rt::dw::BandKind::header, .text = "标题"},
                 {.name = "t_page", .band = rt::dw::BandKind::header, .text = "页", .visible = false}};
    return d;
  }();
  return def;
}

// A window whose buttons ask before they tell, tell in two lines, fail,
// print, rename the demo user without a COMMIT and commit: enough to drive
// the dialogs, the preview and the transaction through the scripted host
// without depending on a bill window's handlers.
class w_probe : public rt::ui::Window {
 public:
  // The names given to add are the ones that scenarios and the rows of kProbe use. A row naming a
  // control that is not added here would make register_window throw.
  void create() override {
    add(cb_ask, "cb_ask");
    add(cb_fail, "cb_fail");
    add(cb_tell, "cb_tell");
    add(cb_print, "cb_print");
    add(dw_print, "dw_print");
    add(cb_rename, "cb_rename");
    add(cb_commit, "cb_commit");
    cb_ask.text = "问";
    dw_print.set_dataobject(d_probe_print());
  }
  // The exception leaves the handler; the application has to record it and carry on with the
  // window still open.
  long cb_fail_clicked() { throw rt::CallFailed("row 9 is not in dw_1"); }
  long cb_tell_clicked() {
    dialogs().notice("系统提示", "第一行\n第二行");
    return 0;
  }
  long cb_print_clicked() {
    app().openwindow("w_dw_print_preview", dw_print);
    return 0;
  }
  // Returns with the transaction still open, so the new name is pending until cb_commit is
  // clicked.
  long cb_rename_clicked() { return sqlca().execute("UPDATE empoyee SET empname = '张伟伟' WHERE empcode = '0001'"); }
  long cb_commit_clicked() { return sqlca().commit(); }
  long cb_ask_clicked() {
    // confirm takes the next queued answer, 1 or 2. It has to come before the notice, because the
    // tests expect the two dialogs in that order.
    int answer = dialogs().confirm("系统提示", "继续吗?", rt::ui::Icon::question, rt::ui::Buttons::yesno, 1);
    dialogs().notice("系统提示", answer == 1 ? "继续" : "停止");
    // Adds one digit for each click, so answers 2 and then 1 leave 21, which shows their order as
    // well as their number.
    answers += answer == 1 ? "1" : "2";
    return 0;
  }
  rt::Value variable(std::string_view name) const override {
    // Makes the member readable by "expect w_probe.answers". Other names go to the base class,
    // where zt ends as an unknown variable.
    return name == "answers" ? rt::Value(answers) : Window::variable(name);
  }

  rt::ui::Button cb_ask, cb_fail, cb_tell, cb_print, cb_rename, cb_commit;
  rt::ui::DataWindowControl dw_print;
  std::string answers;
};

// Kept at namespace scope because each session is handed its address. dw_print has no row, as it
// handles no event.
const rt::ui::VtableInfo kProbe{"w_probe",
                                &rt::ui::make_window<w_probe>,
                                {{"cb_ask", rt::Event::clicked, rt::ui::handler<&w_probe::cb_ask_clicked>},
                                 {"cb_fail", rt::Event::clicked, rt::ui::handler<&w_probe::cb_fail_clicked>},
                                 {"cb_tell", rt::Event::clicked, rt::ui::handler<&w_probe::cb_tell_clicked>},
                                 {"cb_print", rt::Event::clicked, rt::ui::handler<&w_probe::cb_print_clicked>},
                                 {"cb_rename", rt::Event::clicked, rt::ui::handler<&w_probe::cb_rename_clicked>},
                                 {"cb_commit", rt::Event::clicked, rt::ui::handler<&w_probe::cb_commit_clicked>}}};

struct Outcome {
  int exit_code;
  std::string transcript;
};

Outcome run(const std::string& scenario) {
  std::ostringstream out;
  ScriptSession session(out, std::nullopt);
  // The session does not know the probe by itself, so it has to be registered before the runner
  // meets "open w_probe".
  session.app().register_window(&kProbe);
  // Session and runner write to the same stream, which puts the dialog lines directly beneath the
  // command that caused them.
  int code = ScenarioRunner(session, out).run(scenario);
  return {code, out.str()};
}

// An empty part is found in any text, so a case with an empty report checks the exit code alone.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An answer has to be queued before the click that asks for it. Each click shows two dialogs and
// the expectations take them in the order shown, so four messages use them up and no-message then
// holds; with the check of answers that makes six.
TEST(ScenarioRunner, AnsweredConfirmationsAndExpectedMessagesPass) {
  auto o =
      run("open w_probe\n"
          "answer 2\n"
          "click w_probe.cb_ask\n"
          "answer 1\n"
          "click w_probe.cb_ask\n"
          "expect message 系统提示 继续吗?\n"
          "expect message 系统提示 停止\n"
          "expect message 系统提示 继续吗?\n"
          "expect message 系统提示 继续\n"
          "expect no-message\n"
          "expect w_probe.answers 21\n");
  EXPECT_EQ(o.exit_code, 0) << o.transcript;
  EXPECT_TRUE(contains(o.transcript,
                       "3: click w_probe.cb_ask\n  dialog: 系统提示 | 继续吗?  -> answer 2\n"
                       "  dialog: 系统提示 | 停止\n"))
      << o.transcript;
  EXPECT_TRUE(contains(o.transcript, "passed: 6 expectations held")) << o.transcript;
}

TEST(ScenarioRunner, ADialogTextOfSeveralLinesIsWrittenWithBackslashN) {
  // The scenario holds a backslash and an n, which become the line break that the handler sent;
  // the transcript writes the break back as two characters.
  auto o = run("open w_probe\nclick w_probe.cb_tell\nexpect message 系统提示 \"第一行\\n第二行\"\n");
  EXPECT_EQ(o.exit_code, 0) << o.transcript;
  EXPECT_TRUE(contains(o.transcript, "3: expect message 系统提示 \"第一行\\n第二行\"\n")) << o.transcript;
  // A blank in place of the break must not match, and the report shows the break as \n so that the
  // difference can be seen.
  o = run("open w_probe\nclick w_probe.cb_tell\nexpect message 系统提示 \"第一行 第二行\"\n");
  EXPECT_EQ(o.exit_code, 1) << o.transcript;
  EXPECT_TRUE(contains(o.transcript, "actual:   系统提示 | 第一行\\n第二行\n")) << o.transcript;
}

TEST(ScenarioRunner, PreviewVisibleReadsAnObjectOfTheLastPrintPreview) {
  struct Case {
    const char* expectation;
    int exit_code;
    const char* report;  // "" when it holds
  } cases[] = {
      {"expect preview.visible t_title true", 0, ""},
      {"expect preview.visible t_page false", 0, ""},
      {"expect preview.visible t_page true", 1,
       "FAILED at line 3: expect preview.visible t_page\n  expected: true\n  actual:   false\n"},
      {"expect preview.visible t_none false", 2, "the previewed d_probe_print has no object t_none"},
  };
  // A wrong value is a failed expectation and exits 1, while an object that the printout does not
  // have is a mistake in the scenario and exits 2.
  for (const auto& c : cases) {
    auto o = run(std::string("open w_probe\nclick w_probe.cb_print\n") + c.expectation + "\n");
    EXPECT_EQ(o.exit_code, c.exit_code) << o.transcript;
    EXPECT_TRUE(contains(o.transcript, c.report)) << o.transcript;
  }
  // No preview at all counts as a failed expectation, exit 1, since a handler that did not print
  // leaves just this state.
  auto o = run("expect preview.visible t_title true\n");
  EXPECT_EQ(o.exit_code, 1) << o.transcript;
  EXPECT_TRUE(contains(o.transcript, "actual:   no print preview was opened")) << o.transcript;
}

// The scenario's statements run as another workstation: they see only what
// the windows committed, and cannot commit what the windows left open.
TEST(ScenarioRunner, AHandlerThatForgetsItsCommitIsCaught) {
  const std::string renamed = "open w_probe\nclick w_probe.cb_rename\n";
  // Ends in a blank so that each case can append the name it expects.
  const std::string name = "expect sql \"SELECT empname FROM empoyee WHERE empcode = '0001'\" ";
  struct Case {
    std::string scenario;
    int exit_code;
    const char* report;
  } cases[] = {
      {renamed + name + "张伟\n", 0, "passed"},
      {renamed + name + "张伟伟\n", 1, "FAILED at line 3: expect sql"},
      {renamed + "click w_probe.cb_commit\n" + name + "张伟伟\n", 0, "passed"},
      {renamed + "sql \"UPDATE empoyee SET empname = '李娜' WHERE empcode = '0002'\"\n", 2,
       "scenario error at line 3: the statement failed: database is locked (the windows' work is still open: a "
       "COMMIT or ROLLBACK is missing)"},
  };
  for (const auto& c : cases) {
    // Before the commit the query still gives 张伟; 张伟伟 is seen only after cb_commit. In the last
    // case the open transaction holds the database's write lock, so the scenario's own UPDATE is
    // refused and the message adds the hint about a missing COMMIT.
    auto o = run(c.scenario);
    EXPECT_EQ(o.exit_code, c.exit_code) << o.transcript;
    EXPECT_TRUE(contains(o.transcript, c.report)) << o.transcript;
  }
}

TEST(ScenarioRunner, ARuntimeErrorInAHandlerIsReportedAndTheScenarioGoesOn) {
  // The handler's failure does not change the exit code by itself: it stays 0 because the one
  // expectation, that the window is still open, held.
  auto o = run("open w_probe\nclick w_probe.cb_fail\nexpect w_probe open\n");
  EXPECT_EQ(o.exit_code, 0) << o.transcript;
  EXPECT_TRUE(contains(o.transcript,
                       "2: click w_probe.cb_fail\n  runtime error: w_probe.cb_fail.clicked: row 9 is not in dw_1\n"))
      << o.transcript;
}

TEST(ScenarioRunner, AFailedExpectationExitsOneNamingLineExpectedAndActual) {
  struct Case {
    const char* scenario;
    const char* report;
  } cases[] = {
      {"open w_probe\n\n# wrong caption\nexpect w_probe.cb_ask.text 答\nclose w_probe\n",
       "FAILED at line 4: expect w_probe.cb_ask.text\n  expected: 答\n  actual:   问\n"},
      {"open w_probe\nexpect message 系统提示 继续吗?\n",
       "FAILED at line 2: expect message\n  expected: 系统提示 | 继续吗?\n  actual:   no further dialog was shown\n"},
      {"open w_probe\nanswer 1\nclick w_probe.cb_ask\nexpect message 系统提示 继续吗?\nexpect no-message\n",
       "FAILED at line 5: expect no-message\n  expected: no dialog not yet expected\n  actual:   系统提示 | 继续\n"},
      {"expect w_probe open\n", "FAILED at line 1: expect w_probe\n  expected: open\n  actual:   closed\n"},
      {"expect sql \"SELECT count(*) FROM empoyee\" 6\n", "FAILED at line 1: expect sql"},
  };
  for (const auto& c : cases) {
    auto o = run(c.scenario);
    EXPECT_EQ(o.exit_code, 1) << o.transcript;
    EXPECT_TRUE(contains(o.transcript, c.report)) << o.transcript;
  }
}

TEST(ScenarioRunner, ScenarioErrorsExitTwo) {
  struct Case {
    const char* scenario;
    const char* report;
  } cases[] = {
      {"open w_probe\nclick w_probe.cb_ask\nexpect no-message\n",
       "scenario error at line 2: no answer was queued for the confirmation \"系统提示 | 继续吗?\""},
      {"open w_probe\nclick w_probe.cb_nope\n", "scenario error at line 2: w_probe has no control cb_nope"},
      {"open w_nowhere\n", "scenario error at line 1: unknown window w_nowhere"},
      {"click w_probe.cb_ask\n", "scenario error at line 1: the window w_probe is not open"},
      {"open w_probe\nexpect w_probe.zt \"\"\n",
       "scenario error at line 2: w_probe has no control property or variable zt"},
      {"open w_probe\nexpect w_probe.cb_ask.date null\n",
       "scenario error at line 2: cb_ask (commandbutton) has no property date"},
      {"sql \"UPDATE nowhere SET a = 1\"\n", "scenario error at line 1: the statement failed"},
      {"expect global gs_user 0001\n", "scenario error at line 1: unknown global gs_user"},
      {"set now 2027-02-30 08:00:00\n", "scenario error at line 1: \"2027-02-30 08:00:00\" is not a time"},
      {"answer 3\n", "scenario error at line 1: usage: answer 1|2"},
      {"login 9999\n", "scenario error at line 1: no employee 9999 in the database: write login 9999 NAME"},
      {"sql \"DROP TABLE empoyee\"\nlogin 0101\n", "scenario error at line 2: 无法读取职员表 empoyee："},
  };
  for (const auto& c : cases) {
    auto o = run(c.scenario);
    EXPECT_EQ(o.exit_code, 2) << o.transcript;
    EXPECT_TRUE(contains(o.transcript, c.report)) << o.transcript;
  }
}

TEST(ScenarioRunner, ABadLineStopsTheScenarioBeforeAnythingRuns) {
  // The transcript holds nothing but the error, not even the first open, because the commands are
  // checked for the whole text before the first one runs.
  auto o = run("open w_probe\nexpect w_probe.cb_ask.text 问\nfrobnicate\n");
  EXPECT_EQ(o.exit_code, 2);
  EXPECT_EQ(o.transcript, "scenario error at line 3: unknown command \"frobnicate\"\n");
}

// After "db empty" the tables are there without rows: the count gives 0 instead of an error, and a
// query that finds no row reads as null. A login that brings its own name needs no row in empoyee,
// which is why 9999 works on the empty database.
TEST(ScenarioRunner, StartsLoggedInAsTheDemoUserOnTheDemoData) {
  auto o =
      run("expect global gs_userid 0001\n"
          "expect global sys_user 张伟\n"
          "expect sql \"SELECT count(*) FROM empoyee\" 7\n"
          "login 0101\n"
          "expect global sys_user 王强\n"
          "db empty\n"
          "expect sql \"SELECT count(*) FROM empoyee\" 0\n"
          "expect sql \"SELECT empname FROM empoyee\" null\n"
          "login 9999 访客\n"
          "expect global gs_userid 9999\n");
  EXPECT_EQ(o.exit_code, 0) << o.transcript;
}

// The operation log keeps 20 characters of the user's name.
TEST(ScenarioRunner, ALoginNameLongerThanTheLogKeepsIsRefusedBeforeAWindowOpens) {
  std::string twenty;
  // 甲 takes three bytes in UTF-8, so twenty of them pass only if the limit counts characters and
  // not bytes.
  for (int i = 0; i < 20; ++i) twenty += "甲";
  auto kept = run("login 0001 " + twenty + "\nexpect global sys_user " + twenty + "\n");
  EXPECT_EQ(kept.exit_code, 0) << kept.transcript;
  auto refused = run("login 0001 " + twenty + "乙\nopen w_probe\n");
  EXPECT_EQ(refused.exit_code, 2) << refused.transcript;
  EXPECT_TRUE(contains(refused.transcript, "用户名“" + twenty + "乙”超过 20 个字符，不能登录")) << refused.transcript;
  EXPECT_FALSE(contains(refused.transcript, "window opened")) << refused.transcript;
}

}  // namespace
}  // namespace host::script
