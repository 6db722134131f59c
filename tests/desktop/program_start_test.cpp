// How the desktop program starts: the options from the command line over
// the user's settings over the defaults (the database in the user's data
// folder), the database made with the demo data on first run, the login
// globals, the window named on the command line opened in its mode, the
// launcher opening the bill window chosen with the access mode chosen, and
// the log file of what went wrong, and Chinese throughout, its font found
// whatever the locale.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "host/database.h"
#include "host/desktop/chinese_ui.h"
#include "host/desktop/launcher.h"
#include "host/desktop/options.h"
#include "outside/app_globals.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"
#include "tests/desktop/headless_run.h"
#include "tests/desktop/widget_driver.h"
#include "tests/seams/server_proxy.h"
#include "tests/support/demo_db.h"
#include "tests/support/test_server.h"

namespace {

using desktop_tests::WidgetDriver;

// Why a session on `options` did not start; "" when it started.
std::string start_refusal(const desktop::Options& options) {
  try {
    desktop::DesktopSession session(options, desktop::ModalDialogs::Mode::take_default);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

// The log a run of the program wrote in the user's data folder under `folder`.
std::string program_log(const QTemporaryDir& folder) {
  QFile log(folder.filePath("data/materials/materials/materials.log"));
  EXPECT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
  return log.readAll().toStdString();
}

class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override { desktop_tests::qt_app(); }

  std::optional<desktop::Options> parse(QStringList arguments, QString& error) {
    arguments.prepend(QStringLiteral("materials"));
    return desktop::parse_options(arguments, settings, {QStringLiteral("w_clrk"), QStringLiteral("w_ccd")}, error);
  }

  QTemporaryDir folder;
  QSettings settings{folder.filePath("materials.conf"), QSettings::IniFormat};
};

TEST_F(ProgramStartTest, TheDatabaseLivesInTheUsersDataFolderUnlessNamed) {
  qputenv("XDG_DATA_HOME", folder.filePath("data").toUtf8());
  QString error;
  auto plain = parse({}, error);
  ASSERT_TRUE(plain) << error.toStdString();
  EXPECT_TRUE(plain->database.startsWith(folder.filePath("data") + "/")) << plain->database.toStdString();
  EXPECT_TRUE(plain->database.endsWith("/materials.db")) << plain->database.toStdString();
  settings.setValue("db", "/srv/shared.db");
  EXPECT_EQ(parse({}, error)->database, "/srv/shared.db") << "a setting names another file";
  EXPECT_EQ(parse({"--db", "/tmp/mine.db"}, error)->database, "/tmp/mine.db") << "the command line wins";
  qunsetenv("XDG_DATA_HOME");
}

TEST_F(ProgramStartTest, TheSharedServerIsASettingOrAnOptionAndAFileOnTheCommandLineWins) {
  QString error;
  EXPECT_EQ(parse({}, error)->server, "") << "no server: the file";
  settings.setValue("server", "host=db.works dbname=materials");
  EXPECT_EQ(parse({}, error)->server, "host=db.works dbname=materials");
  EXPECT_EQ(parse({"--server", "host=/run/pg dbname=test"}, error)->server, "host=/run/pg dbname=test");
  EXPECT_EQ(parse({"--db", "/tmp/mine.db"}, error)->server, "") << "a file on the command line wins";
  EXPECT_FALSE(parse({"--db", "/tmp/mine.db", "--server", "dbname=x"}, error));
  EXPECT_EQ(error, "--db and --server name two databases: give one");
}

TEST_F(ProgramStartTest, LoginAndWindowComeFromSettingsAndTheCommandLine) {
  settings.setValue("user", "0101");
  settings.setValue("firm", "东方印刷厂");
  QString error;
  auto o = parse({"--user-name", "王经理", "--window", "w_clrk", "--mode", "visit"}, error);
  ASSERT_TRUE(o) << error.toStdString();
  EXPECT_EQ(o->user_code, "0101");
  EXPECT_EQ(o->user_name, "王经理");
  EXPECT_EQ(o->firm, "东方印刷厂");
  EXPECT_EQ(o->window, "w_clrk");
  EXPECT_EQ(o->mode, "visit");
  EXPECT_EQ(parse({"--firm", "西城印务"}, error)->firm, "西城印务");
}

TEST_F(ProgramStartTest, ACommandLineThatMakesNoSenseIsRefusedWithAMessage) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"--mode", "visit"}, "--mode needs --window"},
      {{"w_clrk"}, "unexpected argument: w_clrk"},
      {{"--colour"}, "Unknown option 'colour'."},
      {{"--db"}, "Missing value after '--db'."},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(parse(c.arguments, error)) << c.message;
    EXPECT_EQ(error.toStdString(), c.message);
  }
}

TEST_F(ProgramStartTest, TheHelpOffersTheBillWindowsTheModuleLists) {
  QString error;
  auto options = parse({"--help"}, error);
  ASSERT_TRUE(options) << error.toStdString();
  EXPECT_TRUE(options->help.simplified().contains("Open this window at once (w_clrk, w_ccd)."))
      << options->help.toStdString();
  auto run = desktop_tests::run_headless(QStringLiteral("materials"), {"--help"}, folder.path(),
                                         {"QT_QPA_PLATFORM=offscreen"});
  QString help = QString::fromStdString(run.out).simplified();  // the help wraps its lines
  EXPECT_TRUE(help.contains("Open this window at once (w_clrk, w_clrkyb, w_zemo, w_ccd).")) << run.out;
}

TEST_F(ProgramStartTest, FirstRunMakesTheDemoDatabaseAndLogsIn) {
  desktop::Options options;
  options.database = folder.filePath("new/folder/materials.db");
  options.user_code = "0101";
  options.firm = "东方印刷厂";
  desktop::DesktopSession session(options, desktop::ModalDialogs::Mode::take_default);
  EXPECT_TRUE(QFile::exists(options.database));
  rt::Value bills = rt::Value::null(rt::Type::Long);
  ASSERT_EQ(session.sqlca().select_into("SELECT count(DISTINCT lsh) FROM cl_rk", {}, {&bills}), 0);
  EXPECT_EQ(bills.debug(), "6") << "the demo data";
  EXPECT_EQ(outside::gs_userid.debug(), "0101");
  EXPECT_EQ(outside::sys_user.debug(), "王强") << "the employee's name from the database";
  EXPECT_EQ(outside::gsmc.debug(), "东方印刷厂");
}

// What the session opens: the user's own database is made on first run, a
// named one must exist and be a database of this program, --create-demo
// makes a new one; every refusal names the path.
TEST_F(ProgramStartTest, OnlyADatabaseOfThisProgramIsOpened) {
  std::string error;
  std::string ours = folder.filePath("ours.db").toStdString();
  ASSERT_TRUE(host::Database::create(ours, host::DatabaseContents::Demo, error)) << error;
  QFile foreign(folder.filePath("notes.db"));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.write("SQLite format 3 is what this file only pretends to be");
  foreign.close();
  const struct {
    QStringList arguments;
    const char* refusal;  // "" when it opens
    const char* file;
  } cases[] = {
      {{"--db", QString::fromStdString(ours)}, "", "ours.db"},
      {{"--db", folder.filePath("missing.db")}, "数据库文件不存在", "missing.db"},
      {{"--db", folder.filePath("notes.db")}, "无法读取数据库文件", "notes.db"},
      {{"--create-demo", folder.filePath("made.db")}, "", "made.db"},
      {{"--create-demo", QString::fromStdString(ours)}, "exists already", "ours.db"},
  };
  for (const auto& c : cases) {
    QString parse_error;
    std::optional<desktop::Options> options = parse(c.arguments, parse_error);
    ASSERT_TRUE(options) << c.arguments.join(' ').toStdString();
    std::string told = start_refusal(*options);
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + ": " + told);
    EXPECT_EQ(told.empty(), *c.refusal == '\0');
    EXPECT_NE(told.find(c.refusal), std::string::npos);
    if (!told.empty()) {
      EXPECT_NE(told.find(folder.filePath(c.file).toStdString()), std::string::npos);
    }
  }
  EXPECT_FALSE(QFile::exists(folder.filePath("missing.db"))) << "a named database is never made";
  EXPECT_EQ(QFileInfo(folder.filePath("notes.db")).size(), 53) << "another file is left as it was";
}

// A database whose receipt table's pages were overwritten: the first
// statement that meets the damage tells the user, with the path, and only
// once however many statements meet it after.
TEST_F(ProgramStartTest, ADamagedDatabaseIsToldOnceWithItsPath) {
  std::string path = folder.filePath("damaged.db").toStdString(), error;
  ASSERT_TRUE(host::Database::create(path, host::DatabaseContents::Demo, error)) << error;
  long root = 0;
  {
    rt::sql::Transaction tx;
    ASSERT_TRUE(rt::sql::connect_sqlite(tx, path));
    root = test_support::query_value(tx, "SELECT rootpage FROM sqlite_master WHERE name = 'cl_rk'", {}, rt::Type::Long)
               .as_long();
  }
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek((root - 1) * 4096));
  file.write(QByteArray(4096, '\xA5'));
  file.close();
  desktop::Options options;
  options.database = QString::fromStdString(path);
  options.database_named = true;
  desktop::DesktopSession session(options, desktop::ModalDialogs::Mode::take_default);
  rt::Value n = rt::Value::null(rt::Type::String);
  for (int twice = 0; twice < 2; ++twice) session.sqlca().select_into("SELECT max(bz) FROM cl_rk", {}, {&n});
  ASSERT_EQ(session.dialogs().shown().size(), 1u);
  EXPECT_NE(session.dialogs().shown()[0].text.find("数据库文件已损坏"), std::string::npos);
  EXPECT_NE(session.dialogs().shown()[0].text.find(path), std::string::npos);
}

// A first run killed while it made the database left its file of the making
// (with journal and WAL) beside it; the next start removes them, and leaves
// alone the making of a process that still runs.
TEST_F(ProgramStartTest, TheLeftoversOfAKilledFirstRunAreRemovedAtTheNextStart) {
  pid_t killed = fork();
  if (killed == 0) _exit(0);
  ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
  desktop::Options options;
  options.database = folder.filePath("materials.db");
  std::string making = options.database.toStdString() + ".creating-";
  std::string stale = making + std::to_string(killed), running = making + std::to_string(getppid());
  for (const std::string& file : {stale, stale + "-journal", stale + "-wal", running}) std::ofstream(file) << "half";
  desktop::DesktopSession session(options, desktop::ModalDialogs::Mode::take_default);
  for (const std::string& file : {stale, stale + "-journal", stale + "-wal"}) {
    EXPECT_FALSE(std::filesystem::exists(file)) << file;
  }
  EXPECT_TRUE(std::filesystem::exists(running)) << "a making still running is not disturbed";
  EXPECT_TRUE(QFile::exists(options.database));
}

// While the server is away every statement fails, many of them silently:
// the user is told once that it cannot be reached, and once that it is back.
TEST_F(ProgramStartTest, AServerOutOfReachIsToldOnceAndAgainWhenItIsBack) {
  if (!test_support::on_postgres()) GTEST_SKIP() << "the PostgreSQL pass runs this";
  test_support::ServerDatabase database(host::DatabaseContents::Demo);
  rt::sql::ServerProxy network(database.conninfo());
  desktop::Options options;
  options.server = QString::fromStdString(network.conninfo());
  desktop::DesktopSession session(options, desktop::ModalDialogs::Mode::take_default);
  auto read = [&session] {
    rt::Value n = rt::Value::null(rt::Type::Long);
    return session.sqlca().select_into("SELECT count(*) FROM cl_rk", {}, {&n});
  };
  ASSERT_EQ(read(), 0);
  network.reachable(false);
  EXPECT_EQ(read(), -1);
  EXPECT_EQ(read(), -1);
  network.reachable(true);
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(read(), 0);
  std::vector<std::string> told;
  for (const auto& d : session.dialogs().shown()) told.push_back(d.title + " / " + d.text);
  EXPECT_EQ(told, (std::vector<std::string>{"系统提示 / 无法连接数据库服务器：它恢复之前，数据既不能读取也不能保存。",
                                            "系统提示 / 数据库服务器已重新连接。"}));
}

TEST_F(ProgramStartTest, ADatabaseThatCannotBeMadeIsReported) {
  desktop::Options options;
  options.database = folder.path();  // a folder, not a file
  std::string told = start_refusal(options);
  EXPECT_FALSE(told.empty()) << "the session opened a folder";
  EXPECT_NE(told.find(folder.path().toStdString()), std::string::npos) << told;
}

// The bill list's search is refused by the database (its receipts come
// through a view that fails as it is read): the refused statement goes to
// the log file in the user's data folder, reason and all.
// Every read of `table` fails in the database file: it becomes a view that
// fails as it is read.
void refuse_reads(const std::string& database, const std::string& table) {
  rt::sql::Transaction tx;
  ASSERT_TRUE(rt::sql::connect_sqlite(tx, database));
  std::string columns =
      test_support::query_value(tx, "SELECT group_concat(name, ', ') FROM pragma_table_info('" + table + "')").debug();
  for (std::string statement : {"ALTER TABLE " + table + " RENAME TO " + table + "_rows",
                                "CREATE VIEW " + table + " AS SELECT " + columns + " FROM " + table +
                                    "_rows WHERE json('refused') IS NOT NULL"}) {
    ASSERT_EQ(tx.execute(statement), 0) << statement << ": " << tx.sqlerrtext;
  }
  ASSERT_EQ(tx.commit(), 0);
}

// The log of a screenshot run on a demo file whose `tables` cannot be read.
std::string log_with_refused_reads(const QTemporaryDir& folder, std::initializer_list<const char*> tables) {
  std::string database = folder.filePath("broken.db").toStdString(), error;
  EXPECT_TRUE(host::Database::create(database, host::DatabaseContents::Demo, error)) << error;
  for (const char* table : tables) refuse_reads(database, table);
  desktop_tests::run_headless(QStringLiteral("materials"),
                              {"--screenshot", folder.filePath("shots"), "--db", QString::fromStdString(database)},
                              folder.path());
  return program_log(folder);
}

TEST_F(ProgramStartTest, TheProgramLogsARefusedStatementInTheUsersDataFolder) {
  std::string text = log_with_refused_reads(folder, {"cl_rk"});
  EXPECT_NE(text.find("| window w_clrk | event dw_1.dberror\n  statement: SELECT"), std::string::npos) << text;
  EXPECT_NE(text.find("  message: malformed JSON"), std::string::npos) << text;
}

// What a window reads as it opens, by its own statements and for its
// drop-down lists, is logged when refused as a DataWindow's statements are.
TEST_F(ProgramStartTest, StatementsRefusedWhileAWindowOpensAreLogged) {
  std::string text = log_with_refused_reads(folder, {"ccd", "supplier"});
  EXPECT_NE(text.find("| window w_ccd | event open\n  statement: SELECT Min ( sj ) , Max ( sj ) From ccd\n"
                      "  message: malformed JSON"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" FROM supplier"), std::string::npos) << text;
}

TEST_F(ProgramStartTest, TheWindowNamedOnTheCommandLineOpensInItsMode) {
  WidgetDriver driver;
  desktop::Options options;
  options.window = "w_clrk";
  options.mode = "visit";
  QString error;
  ASSERT_NE(driver.session().open_named(options, error), nullptr) << error.toStdString();
  desktop::WindowView* view = driver.view("w_clrk");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(view->control_widget("cb_2")->isEnabled()) << "visit: 新增 is off";
  options.window = "w_nope";
  EXPECT_EQ(driver.session().open_named(options, error), nullptr);
  EXPECT_EQ(error.toStdString(), "the module has no window w_nope");
}

TEST_F(ProgramStartTest, TheLauncherOpensTheChosenWindowInTheChosenMode) {
  WidgetDriver driver;
  desktop::Launcher launcher(driver.session());
  launcher.show();
  auto* windows = launcher.findChild<QListWidget*>("windows");
  auto* mode = launcher.findChild<QComboBox*>("mode");
  ASSERT_TRUE(windows && mode);
  ASSERT_GE(windows->count(), 1);
  EXPECT_EQ(windows->item(0)->text(), "采购入库管理");
  QStringList modes;
  for (int i = 0; i < mode->count(); ++i) modes << mode->itemText(i);
  EXPECT_EQ(modes.join(' ').toStdString(), "编辑 查看 审核");
  mode->setCurrentIndex(mode->findData(QStringLiteral("sh")));
  QTest::mouseClick(launcher.findChild<QPushButton*>("open"), Qt::LeftButton);
  desktop::WindowView* view = driver.view("w_clrk");
  ASSERT_NE(view, nullptr) << "打开 opened no window";
  EXPECT_FALSE(view->control_widget("cb_4")->isEnabled()) << "sh: 保存 is off";
  EXPECT_EQ(driver.app().find_open("w_clrk")->variable("is_type").debug(), "sh");
}

TEST_F(ProgramStartTest, TheLauncherNamesTheDatabaseItOpened) {
  WidgetDriver driver;
  desktop::Launcher launcher(driver.session());
  auto* database = launcher.findChild<QLabel*>("database");
  ASSERT_NE(database, nullptr);
  std::string shown = database->text().toStdString();
  if (test_support::on_postgres()) {
    EXPECT_EQ(shown.rfind("数据库：服务器 ", 0), 0u) << shown;
    EXPECT_NE(shown.find(" 的数据库 materials_test_"), std::string::npos) << shown;
  } else {
    EXPECT_EQ(shown.rfind("数据库：/", 0), 0u) << shown;
    EXPECT_NE(shown.find("/materials.db"), std::string::npos) << shown;
  }
  EXPECT_EQ(launcher.windowTitle(), "材料管理");
}

TEST_F(ProgramStartTest, OnlyAnEmployeesCodeLogsIn) {
  const struct {
    const char* code;
    const char* refusal;  // "" when it logs in
  } cases[] = {{"0202", ""}, {"9999", "用户代码 9999 不是职员"}, {"", ""}};
  for (const auto& c : cases) {
    desktop::Options options;
    options.database = folder.filePath("materials.db");
    options.user_code = QString::fromUtf8(c.code);
    options.user_name = QStringLiteral("某人");
    std::string told = start_refusal(options);
    EXPECT_EQ(told.rfind(c.refusal, 0), 0u) << c.code << ": " << told;
    EXPECT_EQ(told.empty(), *c.refusal == '\0') << c.code << ": " << told;
  }
}

// Asked for no demo, the first run makes the tables alone; it then has no
// employee to log in until the works adds its own.
TEST_F(ProgramStartTest, NoDemoMakesTheTablesAlone) {
  settings.setValue("no-demo", true);
  QString parse_error;
  std::optional<desktop::Options> options = parse({"--db", folder.filePath("works.db")}, parse_error);
  ASSERT_TRUE(options && options->no_demo);
  settings.remove("no-demo");
  EXPECT_TRUE(parse({"--no-demo"}, parse_error)->no_demo);
  EXPECT_FALSE(parse({}, parse_error)->no_demo);
  options->database_named = false;
  std::string told = start_refusal(*options);
  EXPECT_EQ(told.rfind("用户代码 0001 不是职员", 0), 0u) << told;
  rt::sql::Transaction tx;
  ASSERT_TRUE(rt::sql::connect_sqlite(tx, folder.filePath("works.db").toStdString()));
  EXPECT_EQ(test_support::query_value(tx, "SELECT count(*) FROM supplier").debug(), "0");
  EXPECT_EQ(test_support::query_value(tx, "SELECT count(*) FROM cl_rk").debug(), "0");
}

// A misspelt key leaves the desk on its own file: the start says so, on the
// error output and in the log, and the launcher's picture names the file.
TEST_F(ProgramStartTest, AnUnknownSettingIsReportedAtStart) {
  QDir(folder.path()).mkpath("config/materials");
  QFile conf(folder.filePath("config/materials/materials.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[General]\nServer=\"host=db.works.lan dbname=materials\"\nuser=0101\n");
  conf.close();
  auto run = desktop_tests::run_headless(QStringLiteral("materials"), {"--screenshot", folder.filePath("shots")},
                                         folder.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("中有本程序不认识的设置：Server"), std::string::npos) << run.err;
  EXPECT_NE(program_log(folder).find("| start\n  message: 设置文件 "), std::string::npos);
  EXPECT_FALSE(QImage(folder.filePath("shots/launcher.png")).isNull());
}

TEST_F(ProgramStartTest, InvisibleWithoutScreenshotsIsRefusedAndHelpIsNoError) {
  auto run = desktop_tests::run_headless(QStringLiteral("materials"), {}, folder.path(), {"QT_QPA_PLATFORM=offscreen"});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find("QT_QPA_PLATFORM=offscreen shows no window"), std::string::npos) << run.err;
  run = desktop_tests::run_headless(QStringLiteral("materials"), {"--help"}, folder.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("--no-demo"), std::string::npos) << run.out;
}

// The program itself on the test server: a database sorted by language is
// refused, on the error output and in the log, with the createdb line that
// makes it right; an empty one gets the tables and the launcher is pictured.
TEST_F(ProgramStartTest, TheProgramStartsOnAServerOrSaysWhyNot) {
  if (!test_support::on_postgres()) GTEST_SKIP() << "the PostgreSQL pass runs this";
  test_support::ServerDatabase pinyin(std::nullopt, "TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'zh'");
  test_support::ServerDatabase blank(std::nullopt);
  QString shots = folder.filePath("shots");
  auto run = desktop_tests::run_headless(QStringLiteral("materials"),
                                         {"--screenshot", shots, "--server", QString::fromStdString(pinyin.conninfo())},
                                         folder.path());
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find("createdb -O materials -E UTF8"), std::string::npos) << run.err;
  EXPECT_NE(program_log(folder).find("的排序规则是 C (i)"), std::string::npos);
  run = desktop_tests::run_headless(QStringLiteral("materials"),
                                    {"--screenshot", shots, "--server", QString::fromStdString(blank.conninfo())},
                                    folder.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_FALSE(QImage(folder.filePath("shots/launcher.png")).isNull());
}

// The test program runs under the build machine's C locale.
TEST_F(ProgramStartTest, TheProgramSpeaksChineseWhateverTheSystemsLocale) {
  desktop::ChineseUi chinese;
  ASSERT_TRUE(chinese.translated()) << "is qt6-translations-l10n installed?";
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  auto* from = qobject_cast<QDateEdit*>(view->control_widget("uo_2"));
  ASSERT_NE(from, nullptr);
  auto* month = from->calendarWidget()->findChild<QToolButton*>("qt_calendar_monthbutton");
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text().toStdString(), "二月") << "the first day of the demo receipts is in February";
  QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "取消");
}

// Under zh_CN the font is listed by its Chinese name, 文泉驿正黑.
TEST_F(ProgramStartTest, TheFontIsFoundUnderTheChineseLocale) {
  auto run = desktop_tests::run_headless(QStringLiteral("materials"), {"--screenshot", folder.filePath("shots")},
                                         folder.path(), {"LANG=zh_CN.UTF-8"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err.find("missing"), std::string::npos) << run.err;
}

// The operation log keeps 20 characters of the user's name: a longer one is
// refused before the program shows or writes anything.
TEST_F(ProgramStartTest, ALoginNameLongerThanTheLogKeepsIsRefused) {
  QString name = QString(QChar(0x7532)).repeated(21);
  auto run = desktop_tests::run_headless(
      QStringLiteral("materials"), {"--screenshot", folder.filePath("shots"), "--user-name", name}, folder.path(), {});
  EXPECT_EQ(run.exit_code, 2) << run.err;
  EXPECT_NE(run.err.find("超过 20 个字符，不能登录"), std::string::npos) << run.err;
  EXPECT_FALSE(QDir(folder.filePath("shots")).exists("w_clrk.png")) << "no window was opened";
}

}  // namespace
