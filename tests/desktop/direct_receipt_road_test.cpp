// The road of a new direct receipt, clicked through the desktop program with
// real mouse and key events: 新增, the supplier picked in the header row, a
// double click on the line grid, the material code typed (name and unit
// follow), quantity and price typed (the amount follows), 保存 with its
// notice answered and 新增 then 修改 logged; then 打印 and the preview saved
// as a PDF with the one-line title and the total; and the screenshot run
// picturing the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <string>

#include "host/desktop/screenshots.h"
#include "host/render/print_preview.h"
#include "tests/desktop/pdf_text.h"
#include "tests/desktop/widget_driver.h"
#include "tests/support/demo_db.h"

namespace {

using desktop_tests::WidgetDriver;

const char* const kSupplierName = "苏州恒达包装材料有限公司";
const char* const kNewBill = "0000000007";  // the demo data holds receipts 1 to 6

class DirectReceiptRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    receipt = driver.open("w_clrkyb");
    ASSERT_NE(receipt, nullptr);
  }

  desktop::DwGridView* grid(const char* control) { return WidgetDriver::grid(driver.view("w_clrkyb"), control); }

  // Opens the header row's supplier cell and chooses the supplier with the arrow keys.
  void pick_supplier() {
    WidgetDriver::click_cell(grid("dw_1"), 1, "gys");
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    if (!combo && QApplication::focusWidget()) combo = qobject_cast<QComboBox*>(QApplication::focusWidget()->parent());
    ASSERT_NE(combo, nullptr) << "the supplier cell opened no drop-down";
    int index = combo->findText(QString::fromUtf8(kSupplierName));
    ASSERT_GE(index, 0);
    for (int i = 0; i <= index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
  }

  // Every row of a query, its columns and its rows blank-separated.
  std::string stored(const std::string& select) {
    return test_support::rows_text(driver.session().sqlca(), select, " ", " ");
  }

  void type_into(long line, const char* column, const char* text) {
    WidgetDriver::click_cell(grid("dw_2"), line, column);
    WidgetDriver::type_and_enter(QString::fromUtf8(text));
  }

  WidgetDriver driver;
  desktop::WindowView* receipt = nullptr;
};

TEST_F(DirectReceiptRoadTest, NewReceiptIsEnteredSavedLoggedAndPrinted) {
  driver.click(receipt, "cb_2");
  pick_supplier();
  WidgetDriver::double_click_cell(grid("dw_2"), 0, "");
  ASSERT_EQ(grid("dw_2")->model()->rowCount(), 2) << "one line and the totals row";
  type_into(1, "cl_rk_clbh", "F0002");
  EXPECT_EQ(WidgetDriver::shown(grid("dw_2"), 0, "dzyj_name").toString().toStdString(), "橡皮布");
  EXPECT_EQ(WidgetDriver::shown(grid("dw_2"), 0, "dzyj_dw").toString().toStdString(), "张");
  type_into(1, "cl_rk_qty", "4");
  type_into(1, "cl_rk_dj", "120.5");
  EXPECT_EQ(WidgetDriver::shown(grid("dw_2"), 0, "compute_2").toString().toStdString(), "482.00");

  driver.dialogs().queue(Qt::Key_Return);
  driver.click(receipt, "cb_4");
  EXPECT_EQ(driver.dialogs().seen().join("; ").toStdString(), "信息提示: 存盘成功！");
  EXPECT_EQ(stored("SELECT clbh, qty, je, gys FROM cl_rk WHERE lsh = '" + std::string(kNewBill) + "' ORDER BY id"),
            "F0002 4 482 G004");
  EXPECT_EQ(stored("SELECT substr(nr, length(nr) - 2, 2) FROM OptLog WHERE nr LIKE '%" + std::string(kNewBill) +
                   "%' ORDER BY id"),
            "新增 修改");

  driver.dialogs().queue(Qt::Key_Return);
  driver.click(receipt, "cb_5");
  auto* preview = qobject_cast<render::PrintPreview*>(driver.preview());
  ASSERT_NE(preview, nullptr) << "打印 opened no preview";
  EXPECT_EQ(preview->page_count(), 1);
  QString pdf = driver.folder("direct_receipt.pdf");
  ASSERT_EQ(preview->save_pdf_to(pdf), QString());
  auto pages = desktop_tests::pdf_pages(pdf.toStdString());
  ASSERT_EQ(pages.size(), 1u);
  for (const std::string text : {"示范印刷有限公司材料入库单", kNewBill, kSupplierName, "橡皮布", "合计", "482.00"})
    EXPECT_NE(pages[0].find(text), std::string::npos) << text << " not in\n" << pages[0];
}

TEST_F(DirectReceiptRoadTest, TheScreenshotRunPicturesTheWindow) {
  QDir folder(driver.folder("screenshots"));
  QStringList failures;
  QStringList written = desktop::Screenshots(driver.session(), folder).run(failures);
  EXPECT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
  ASSERT_TRUE(written.contains(folder.filePath("w_clrkyb.png")));
  EXPECT_FALSE(QImage(folder.filePath("w_clrkyb.png")).isNull());
}

}  // namespace
