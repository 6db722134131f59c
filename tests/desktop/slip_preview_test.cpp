// A slip's print preview, opened with the mouse: it stands over the slip
// window. The file dialog of its 另存为PDF: listing the database's folder
// leaves the database's locks as they were, so a save made afterwards
// outlives a second program closing on the file and a kill of the program
// (run as a child process); and it speaks Chinese, proposes the slip's
// number and starts where the last printout went.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/desktop/chinese_ui.h"
#include "tests/desktop/headless_run.h"
#include "tests/desktop/widget_driver.h"
#include "tests/support/child_process.h"

namespace {

using desktop_tests::WidgetDriver;

const char* const kNewSlip = "0000000007";  // the demo data holds slips 1 to 6

// This process's POSIX locks on the files of `db`, as "FILE ACCESS START END",
// each once: a second connection of the process may share a range for a moment.
std::vector<std::string> locks_on(const QString& db) {
  std::map<ino_t, std::string> files;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    struct stat st {};
    if (stat((db + suffix).toLocal8Bit().constData(), &st) == 0) files[st.st_ino] = std::string("db") + suffix;
  }
  std::vector<std::string> held;
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream in(line);
    std::string id, kind, mode, access, pid, device, start, end;
    in >> id >> kind >> mode >> access >> pid >> device >> start >> end;
    ino_t inode = std::stoull(device.substr(device.rfind(':') + 1));
    if (kind == "POSIX" && pid == std::to_string(getpid()) && files.count(inode))
      held.push_back(files[inode] + " " + access + " " + start + " " + end);
  }
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  return held;
}

class SlipPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slips = driver.open("w_ccd");
    ASSERT_NE(slips, nullptr);
    driver.click(slips, "cb_2");
    WidgetDriver::type_in_field(slips, "dw_2", "ccr", QStringLiteral("李建国"));
    WidgetDriver::type_in_field(slips, "dw_2", "sj", QStringLiteral("2026-03-16"));
    save();
    ASSERT_EQ(driver.dialogs().seen().join("; ").toStdString(), "信息提示: 存盘成功！");
    driver.dialogs().queue(Qt::Key_Return);
    driver.click(slips, "cb_5");
    ASSERT_NE(driver.preview(), nullptr);
  }

  void save() {
    driver.dialogs().queue(Qt::Key_Return);
    driver.click(slips, "cb_4");
  }

  // Clicks 另存为PDF and runs `use` on its dialog once the folder it shows is listed.
  void with_pdf_dialog(const std::function<void(QFileDialog&)>& use) {
    bool used = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || used) return;
      used = true;
      use(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    poll.start();
    QTest::mouseClick(driver.preview()->findChild<QWidget*>("save_pdf"), Qt::LeftButton);
    EXPECT_TRUE(used) << "另存为PDF showed no file dialog";
  }

  // Shows `folder` in the dialog and waits until its files are listed with their types.
  static void show_folder(QFileDialog& dialog, const QString& folder) {
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    bool loaded = false;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&] { loaded = true; });
    dialog.setDirectory(folder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
    QTest::qWait(300);
  }

  WidgetDriver driver{WidgetDriver::Data::demo_file};
  desktop::WindowView* slips = nullptr;
};

TEST_F(SlipPreviewTest, ListingTheDatabaseFolderKeepsTheLocks) {
  QString db = driver.folder("materials.db");
  std::vector<std::string> before = locks_on(db);
  ASSERT_FALSE(before.empty()) << "the open database holds no lock to lose";
  with_pdf_dialog([&](QFileDialog& dialog) { show_folder(dialog, QFileInfo(db).absolutePath()); });
  EXPECT_EQ(locks_on(db), before);
}

// Run only as the child: after the dialog has listed the database's folder
// and a second program has opened and closed the file, the slip is saved
// again; the child notes where its database is and is killed.
using DISABLED_KilledAfterThePdfDialog = SlipPreviewTest;
TEST_F(DISABLED_KilledAfterThePdfDialog, Child) {
  QString db = driver.folder("materials.db");
  with_pdf_dialog([&](QFileDialog& dialog) { show_folder(dialog, QFileInfo(db).absolutePath()); });
  QString scenario = driver.folder("read.scn");
  QFile(scenario).open(QIODevice::WriteOnly);
  auto second = desktop_tests::run_headless("materials-script", {scenario, "--db", db});
  ASSERT_EQ(second.exit_code, 0) << second.out << second.err;
  driver.view("w_ccd");
  WidgetDriver::type_in_field(slips, "dw_2", "hwmc", QStringLiteral("铜版纸"));
  save();
  ASSERT_EQ(driver.dialogs().seen().last().toStdString(), "信息提示: 存盘成功！");
  std::ofstream(std::getenv("SLIP_DB_NOTE")) << db.toStdString();
  kill(getpid(), SIGKILL);
}

TEST(SlipPreviewKillTest, ASaveAfterThePdfDialogOutlivesASecondProgramAndAKill) {
  QTemporaryDir notes;
  std::string note = notes.filePath("db").toStdString();
  pid_t child = test_support::start_child("DISABLED_KilledAfterThePdfDialog.Child", {"SLIP_DB_NOTE=" + note});
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;
  std::string db;
  std::getline(std::ifstream(note), db);
  ASSERT_FALSE(db.empty());
  QDir left = QFileInfo(QString::fromStdString(db)).absoluteDir();
  QString scenario = notes.filePath("check.scn");
  QFile check(scenario);
  ASSERT_TRUE(check.open(QIODevice::WriteOnly));
  check.write(QStringLiteral("expect sql \"SELECT hwmc FROM ccd WHERE lsh = '%1'\" 铜版纸\n").arg(kNewSlip).toUtf8());
  check.close();
  auto after_kill = desktop_tests::run_headless("materials-script", {scenario, "--db", QString::fromStdString(db)});
  EXPECT_EQ(after_kill.exit_code, 0) << "the save after the dialog was lost:\n" << after_kill.out;
  left.removeRecursively();
}

TEST_F(SlipPreviewTest, SpeaksChineseProposesTheNumberAndStartsWhereTheLastWent) {
  desktop::ChineseUi chinese;
  QString target = driver.folder("printouts");
  ASSERT_TRUE(QDir().mkpath(target + "/old"));
  with_pdf_dialog([&](QFileDialog& dialog) {
    show_folder(dialog, target);
    auto* view = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* shown = view->model();
    QModelIndex folder = view->indexAt(QPoint(4, 4));
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(shown->index(folder.row(), 2, folder.parent()).data().toString().toStdString(), "文件夹");
    QString date = shown->index(folder.row(), 3, folder.parent()).data().toString();
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$").match(date).hasMatch())
        << date.toStdString();
    for (int c = 1; c <= 3; ++c) {
      QString text = shown->index(folder.row(), c, folder.parent()).data().toString();
      EXPECT_GE(view->columnWidth(c), view->fontMetrics().horizontalAdvance(text))
          << "column " << c << " cuts " << text.toStdString();
    }
    EXPECT_EQ(shown->headerData(3, Qt::Horizontal).toString().toStdString(), "修改日期");
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), std::string(kNewSlip) + ".pdf");
    name->setText(target + "/first.pdf");
    QTest::keyClick(name, Qt::Key_Return);
  });
  EXPECT_TRUE(QFileInfo::exists(target + "/first.pdf"));
  with_pdf_dialog([&](QFileDialog& dialog) {
    EXPECT_EQ(QDir(dialog.directory()).absolutePath().toStdString(), QDir(target).absolutePath().toStdString());
  });
}

TEST_F(SlipPreviewTest, PreviewOpensOverItsBillWindowAndStaysAboveIt) {
  QWidget* preview = driver.preview();
  ASSERT_NE(preview->windowHandle(), nullptr);
  EXPECT_EQ(preview->windowHandle()->transientParent(), slips->windowHandle());
  QPoint off = preview->geometry().center() - slips->geometry().center();
  EXPECT_LE(off.manhattanLength(), 2) << "centre " << off.x() << "," << off.y() << " off the slip window's";
}

}  // namespace
