// The screenshot run on the demo data: a picture of each bill window after a
// search, in the editing and in the approver's mode, and of the order-line
// picker, written under the build folder; and the program doing it on a
// machine without a display, on its first run.
#include "host/desktop/screenshots.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "host/render/layout_units.h"
#include "tests/desktop/headless_run.h"
#include "tests/desktop/widget_driver.h"

namespace {

TEST(ScreenshotsTest, EachBillWindowAndThePickerArePictured) {
  desktop_tests::WidgetDriver driver;
  QDir folder(QStringLiteral(MATERIALS_BUILD_DIR "/screenshots"));
  QStringList failures;
  QStringList written = desktop::Screenshots(driver.session(), folder).run(failures);
  EXPECT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
  ASSERT_TRUE(written.contains(folder.filePath("w_clrk.png")));
  ASSERT_TRUE(written.contains(folder.filePath("w_clrk_xz.png")));
  ASSERT_TRUE(written.contains(folder.filePath("w_clrk_sh.png")));
  QImage receipt(folder.filePath("w_clrk.png"));
  EXPECT_EQ(receipt.size(), QSize(render::to_pixels(3502), render::to_pixels(2664)));
  QImage picker(folder.filePath("w_clrk_xz.png"));
  EXPECT_EQ(picker.height(), render::to_pixels(1268));
  EXPECT_GT(picker.width(), render::to_pixels(4059 + 338)) << "退出 is cut off";
  QImage slips(folder.filePath("w_ccd.png"));
  for (const char* dropped : {"w_ccd_ccr.png", "w_ccd_sj.png"}) {
    ASSERT_TRUE(written.contains(folder.filePath(dropped))) << dropped;
    QImage shot(folder.filePath(dropped));
    EXPECT_EQ(shot.size(), slips.size()) << dropped;
    EXPECT_NE(shot, slips) << dropped << " shows nothing dropped down";
  }
  EXPECT_TRUE(driver.app().open_windows().empty()) << "the run closes what it opened";
}

TEST(ScreenshotsTest, TheProgramTakesThemWithoutADisplayOnItsFirstRun) {
  desktop_tests::qt_app();
  QTemporaryDir home;
  QString shots = home.filePath("shots");
  auto run = desktop_tests::run_headless(QStringLiteral("materials"), {"--screenshot", shots}, home.path());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(QFile::exists(home.filePath("data/materials/materials/materials.db")))
      << "the demo database is made in the user's data folder";
  for (const char* file : {"w_clrk.png", "w_clrk_sh.png", "w_clrk_xz.png"}) {
    EXPECT_FALSE(QImage(QDir(shots).filePath(file)).isNull()) << file;
    EXPECT_NE(run.out.find(file), std::string::npos) << run.out;
  }
  run = desktop_tests::run_headless(QStringLiteral("materials"), {}, home.path());
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find("no display is set"), std::string::npos) << run.err;
}

}  // namespace
