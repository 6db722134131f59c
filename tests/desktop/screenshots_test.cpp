// The screenshot run on the demo data: a picture of each bill window after a
// search and of the order-line picker, written under the build folder.
#include <QImage>

#include <gtest/gtest.h>

#include "host/desktop/screenshots.h"
#include "host/render/layout_units.h"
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
  QImage receipt(folder.filePath("w_clrk.png"));
  EXPECT_EQ(receipt.size(), QSize(render::to_pixels(3502), render::to_pixels(2664)));
  QImage picker(folder.filePath("w_clrk_xz.png"));
  EXPECT_EQ(picker.size(), QSize(render::to_pixels(4389), render::to_pixels(1268)));
  EXPECT_TRUE(driver.app().open_windows().empty()) << "the run closes what it opened";
}

}  // namespace
