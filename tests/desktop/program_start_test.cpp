// How the desktop program starts: the options from the command line over
// the user's settings over the defaults (the database in the user's data
// folder), the database made with the demo data on first run, the login
// globals, the window named on the command line opened in its mode, and the
// launcher opening the bill window chosen with the access mode chosen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

#include "host/desktop/launcher.h"
#include "host/desktop/options.h"
#include "outside/app_globals.h"
#include "tests/desktop/widget_driver.h"

namespace {

using desktop_tests::WidgetDriver;

class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override { desktop_tests::qt_app(); }

  std::optional<desktop::Options> parse(QStringList arguments, QString& error) {
    arguments.prepend(QStringLiteral("materials"));
    return desktop::parse_options(arguments, settings, error);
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

TEST_F(ProgramStartTest, ADatabaseThatCannotBeMadeIsReported) {
  desktop::Options options;
  options.database = folder.path();  // a folder, not a file
  try {
    desktop::DesktopSession session(options, desktop::ModalDialogs::Mode::take_default);
    ADD_FAILURE() << "the session opened a folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(folder.path().toStdString()), std::string::npos) << e.what();
  }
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
  mode->setCurrentIndex(mode->findData(QStringLiteral("sh")));
  QTest::mouseClick(launcher.findChild<QPushButton*>("open"), Qt::LeftButton);
  desktop::WindowView* view = driver.view("w_clrk");
  ASSERT_NE(view, nullptr) << "打开 opened no window";
  EXPECT_FALSE(view->control_widget("cb_4")->isEnabled()) << "sh: 保存 is off";
  EXPECT_EQ(driver.app().find_open("w_clrk")->variable("is_type").debug(), "sh");
}

}  // namespace
