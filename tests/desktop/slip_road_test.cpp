// The road of a new dispatch slip, clicked and typed through the desktop
// program with real mouse and key events: 新增, the driver, the vehicle type
// and the dispatch date typed into the slip form, 保存 with its notice
// answered; then 打印, its question answered, and the preview saved as a PDF
// that carries the form's title and the slip but not its settlement status,
// while the form itself shows the status again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "host/render/print_preview.h"
#include "tests/desktop/pdf_text.h"
#include "tests/desktop/widget_driver.h"

namespace {

using desktop_tests::WidgetDriver;

const char* const kNewSlip = "0000000007";  // the demo data holds slips 1 to 6

class SlipRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slips = driver.open("w_ccd");
    ASSERT_NE(slips, nullptr);
  }

  QWidget* field(const char* column) {
    QWidget* form = slips->control_widget("dw_2");
    return form ? form->findChild<QWidget*>(column) : nullptr;
  }
  // The text a field shows, a list's as well as an edit's.
  QString text_of(QWidget* field) {
    auto* list = qobject_cast<QComboBox*>(field);
    return list ? list->currentText() : qobject_cast<QLineEdit*>(field)->text();
  }

  // Clicks the form's field, types the text key by key and presses Enter.
  void enter(const char* column, const QString& text) {
    ASSERT_NE(field(column), nullptr) << column;
    WidgetDriver::type_in_field(slips, "dw_2", column, text);
  }

  WidgetDriver driver;
  desktop::WindowView* slips = nullptr;
};

TEST_F(SlipRoadTest, NewSlipIsSavedAndPrintedWithoutItsStatus) {
  driver.click(slips, "cb_2");
  enter("ccr", QStringLiteral("李建国"));
  enter("lx", QStringLiteral("大货车"));
  enter("sj", QStringLiteral("2026-03-16"));
  enter("hwmc", QStringLiteral("铜版纸"));

  driver.dialogs().queue(Qt::Key_Return);
  driver.click(slips, "cb_4");
  EXPECT_EQ(driver.dialogs().seen().join("; ").toStdString(), "信息提示: 存盘成功！");
  EXPECT_EQ(
      driver.sql_text("SELECT ccr || '|' || lx || '|' || sj || '|' || hwmc || '|' || zt FROM ccd WHERE lsh = :lsh",
                      {kNewSlip}),
      "李建国|大货车|2026-03-16 00:00:00|铜版纸|0");

  driver.dialogs().queue(Qt::Key_Return);
  driver.click(slips, "cb_5");
  auto* preview = qobject_cast<render::PrintPreview*>(driver.preview());
  ASSERT_NE(preview, nullptr) << "打印 opened no preview";
  QString pdf = driver.folder("slip.pdf");
  ASSERT_EQ(preview->save_pdf_to(pdf), QString());
  auto pages = desktop_tests::pdf_pages(pdf.toStdString());
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"晨岭印刷出车单", kNewSlip, "李建国", "大货车", "2026-03-16", "铜版纸"})
    EXPECT_NE(pages[0].find(text), std::string::npos) << text << " not in\n" << pages[0];
  for (const char* text : {"结算状态", "未结算"})
    EXPECT_EQ(pages[0].find(text), std::string::npos) << text << " printed in\n" << pages[0];

  driver.view("w_ccd");
  ASSERT_NE(field("zt"), nullptr);
  EXPECT_FALSE(field("zt")->isHidden()) << "the form shows the status again";
  EXPECT_EQ(text_of(field("zt")).toStdString(), "未结算");
}

TEST_F(SlipRoadTest, TheSlipListsTotalsRowShowsItsLabelBesideTheSum) {
  driver.click(slips, "cb_1");
  auto* list = WidgetDriver::grid(driver.view("w_ccd"), "dw_1");
  ASSERT_NE(list, nullptr);
  int totals = list->model()->rowCount() - 1;
  ASSERT_GT(totals, 0) << "the search listed no slip";
  QStringList shown;
  for (int c = 0; c < list->model()->columnCount(); ++c)
    shown << list->model()->data(list->model()->index(totals, c), Qt::DisplayRole).toString();
  EXPECT_EQ(WidgetDriver::shown(list, totals, "sj").toString().toStdString(), "合计：")
      << shown.join('|').toStdString();
  EXPECT_EQ(WidgetDriver::shown(list, totals, "sj", Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
            Qt::AlignRight);
  EXPECT_FALSE(WidgetDriver::shown(list, totals, "je").toString().isEmpty());
}

}  // namespace
