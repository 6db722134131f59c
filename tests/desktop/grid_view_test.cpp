// What the grids of the purchase-receipt window show after a search and a
// click on a bill: headings from the header band, widths from the layout,
// hidden columns left out, the clicked bill highlighted, approved bills in
// their colour, display formats and drop-down names, a protected cell, the
// totals row; the current cell's frame, tooltips of clipped texts, the
// heading's double click; the print slip in free form at its objects'
// positions; and
// the order-line picker: a dialog of the receipt window that Escape closes,
// shown whole, its list growing with it, its ticks visible, Space ticking.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "host/render/layout_units.h"
#include "tests/desktop/widget_driver.h"

namespace {

using desktop_tests::WidgetDriver;

const QColor kHighlight(0, 0, 128);
const QColor kOlive(100, 100, 0), kBrightGreen(0, 255, 0);

class GridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    receipt = driver.open("w_clrk");
    ASSERT_NE(receipt, nullptr);
  }

  desktop::DwGridView* grid(const char* control) { return WidgetDriver::grid(driver.view("w_clrk"), control); }

  // 检索 over the demo data, then a click on the first bill of the list (0000000002).
  void search_and_load() {
    driver.click(receipt, "cb_1");
    WidgetDriver::click_cell(grid("dw_1"), 1, "lsh");
  }

  QColor colour(desktop::DwGridView* g, int model_row, const char* object, int role) {
    return WidgetDriver::shown(g, model_row, object, role).value<QColor>();
  }

  WidgetDriver driver;
  desktop::WindowView* receipt = nullptr;
};

TEST_F(GridViewTest, TheBillListShowsItsHeadingsWidthsAndNoHiddenColumn) {
  search_and_load();
  desktop::DwGridView* list = grid("dw_1");
  QStringList headings;
  for (int c = 0; c < list->model()->columnCount(); ++c)
    headings << list->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(headings.join(' ').toStdString(), "入库单号 供应商 入库日期 登记人 审核人 审核时间");
  EXPECT_EQ(list->table()->columnWidth(WidgetDriver::section(list, "lsh")), render::to_pixels(535));
  EXPECT_EQ(list->table()->columnWidth(WidgetDriver::section(list, "rkrq")), render::to_pixels(887));
  EXPECT_EQ(list->model()->rowCount(), 6) << "the six demo bills, no totals row";
}

TEST_F(GridViewTest, RowsShowFormatsNamesHighlightAndTheApprovedColour) {
  search_and_load();
  desktop::DwGridView* list = grid("dw_1");
  const struct {
    int model_row;
    const char* bill;
    const char* supplier;
    const char* date;
    QColor background, text;
  } rows[] = {
      {0, "0000000002", "上海晨光纸业有限公司", "2026-03-03 14:20:00", kHighlight, Qt::white},
      {1, "0000000004", "苏州恒达包装材料有限公司", "2026-03-06 16:00:00", Qt::white, Qt::black},
      {2, "0000000001", "上海晨光纸业有限公司", "2026-02-20 10:15:00", kOlive, kBrightGreen},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(WidgetDriver::shown(list, r.model_row, "lsh").toString().toStdString(), r.bill);
    EXPECT_EQ(WidgetDriver::shown(list, r.model_row, "gys").toString().toStdString(), r.supplier) << r.bill;
    EXPECT_EQ(WidgetDriver::shown(list, r.model_row, "rkrq").toString().toStdString(), r.date) << r.bill;
    EXPECT_EQ(colour(list, r.model_row, "gys", Qt::BackgroundRole), r.background) << r.bill;
    EXPECT_EQ(colour(list, r.model_row, "gys", Qt::ForegroundRole), r.text) << r.bill;
  }
}

TEST_F(GridViewTest, ASettledBillsSupplierIsProtectedAndOpensNoEditor) {
  search_and_load();
  desktop::DwGridView* list = grid("dw_1");
  const int settling = 4;  // 0000000005, 结算中
  ASSERT_EQ(WidgetDriver::shown(list, settling, "lsh").toString(), "0000000005");
  auto editable = [&](int model_row) {
    return bool(list->model()->flags(list->model()->index(model_row, WidgetDriver::section(list, "gys"))) &
                Qt::ItemIsEditable);
  };
  EXPECT_TRUE(editable(0)) << "an open bill's supplier can be changed";
  EXPECT_FALSE(editable(settling));
  WidgetDriver::click_cell(list, settling + 1, "gys");
  EXPECT_EQ(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr) << "a drop-down opened on a protected cell";
}

TEST_F(GridViewTest, TheLineGridShowsTheBillsLinesAndTheirTotals) {
  search_and_load();
  desktop::DwGridView* lines = grid("dw_2");
  ASSERT_EQ(lines->model()->rowCount(), 3) << "two lines and the totals row";
  EXPECT_EQ(WidgetDriver::shown(lines, 0, "dzyj_name").toString(), "铜版纸");
  EXPECT_EQ(WidgetDriver::shown(lines, 0, "cgd_zs").toString(), "42,970.20");
  EXPECT_EQ(WidgetDriver::shown(lines, 2, "cgd_sl").toString(), "300.00");
  EXPECT_EQ(WidgetDriver::shown(lines, 2, "cl_rk_qty").toString(), "260.00");
  EXPECT_EQ(WidgetDriver::shown(lines, 2, "cl_rk_pf").toString(), "111,722.52");
  EXPECT_EQ(WidgetDriver::shown(lines, 2, "dzyj_name").toString(), "") << "no total under a name";
  EXPECT_EQ(WidgetDriver::section(lines, "cl_rk_clys"), -1) << "颜色 is hidden";
  QModelIndex qty = lines->model()->index(0, WidgetDriver::section(lines, "cl_rk_qty"));
  QModelIndex name = lines->model()->index(0, WidgetDriver::section(lines, "dzyj_name"));
  EXPECT_TRUE(lines->model()->flags(qty) & Qt::ItemIsEditable);
  EXPECT_FALSE(lines->model()->flags(name) & Qt::ItemIsEditable) << "outside the tab order";
}

TEST_F(GridViewTest, TheWindowIsCentredOnItsBackgroundWithDatePickers) {
  QRect screen = receipt->screen()->availableGeometry();
  EXPECT_LE((receipt->geometry().center() - screen.center()).manhattanLength(), 4)
      << receipt->x() << "," << receipt->y() << " in " << screen.width() << "x" << screen.height();
  EXPECT_EQ(receipt->palette().color(QPalette::Window), QColor(192, 192, 192));
  auto* from = qobject_cast<QDateEdit*>(receipt->control_widget("uo_2"));
  ASSERT_NE(from, nullptr) << "the date picker is no date edit";
  EXPECT_TRUE(from->calendarPopup());
  EXPECT_EQ(from->date(), QDate(2026, 2, 20)) << "the earliest receipt of the demo data";
  from->setDate(QDate(2026, 3, 6));
  driver.click(receipt, "cb_1");
  EXPECT_EQ(grid("dw_1")->model()->rowCount(), 3) << "the search takes the date set in the picker";
}

TEST_F(GridViewTest, TheSlipFormShowsItsObjectsWhereTheLayoutPutsThem) {
  search_and_load();
  driver.dialogs().queue(Qt::Key_Return);
  driver.click(receipt, "cb_5");
  auto& slip = *driver.app().find_open("w_clrk")->find_control("dw_3");
  slip.visible = true;  // the print source shows as the handlers would show it
  driver.session().front().refresh_views();
  QWidget* form = receipt->control_widget("dw_3");
  ASSERT_TRUE(form->isVisible());
  auto* title = form->findChild<QLabel*>("t_4");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "材料入库单");
  EXPECT_EQ(title->geometry(), render::to_pixels(23, 128, 3355, 68));
  auto* bill = form->findChild<QLineEdit*>("cl_rk_lsh");
  ASSERT_NE(bill, nullptr);
  EXPECT_EQ(bill->text(), "0000000002");
  EXPECT_TRUE(bill->isReadOnly()) << "outside the tab order";
  auto* material = form->findChild<QLineEdit*>("dzyj_name");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->text(), "铜版纸");
  EXPECT_EQ(material->y(), render::to_pixels(456 + 4)) << "the detail band starts below the header band";
  EXPECT_FALSE(form->findChild<QLabel*>("cl_rk_clys_t")->isVisible()) << "颜色 is hidden";
}

// The order-line picker opened from the loaded bill's line grid: the three
// approved order lines of its supplier, none ticked.
class PickerTest : public GridViewTest {
 protected:
  void SetUp() override {
    GridViewTest::SetUp();
    search_and_load();
    WidgetDriver::double_click_cell(grid("dw_2"), 0, "");
    picker = driver.view("w_clrk_xz");
    ASSERT_NE(picker, nullptr) << "the order-line picker did not open";
    ASSERT_EQ(list()->model()->rowCount(), 4) << "three lines and the totals row";
  }

  desktop::DwGridView* list() { return WidgetDriver::grid(picker, "dw_1"); }
  rt::ui::DataWindowControl& order_lines() {
    return static_cast<rt::ui::DataWindowControl&>(*driver.app().find_open("w_clrk_xz")->find_control("dw_1"));
  }
  long receipt_lines() {
    return static_cast<rt::ui::DataWindowControl*>(driver.app().find_open("w_clrk")->find_control("dw_2"))->rowcount();
  }
  // What a row's cell looks like on the screen.
  QImage cell_image(int model_row, const char* object) {
    QTableView* table = list()->table();
    QRect cell = table->visualRect(list()->model()->index(model_row, WidgetDriver::section(list(), object)));
    return table->viewport()->grab(cell).toImage();
  }

  // Pixels darker than the highlight's navy: a tick mark's ink.
  static int dark_pixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        QColor c = image.pixelColor(x, y);
        if (std::max({c.red(), c.green(), c.blue()}) < 100) ++dark;
      }
    return dark;
  }

  desktop::WindowView* picker = nullptr;
};

// What a cell shows on the screen, as an image of the viewport.
QImage viewport_image(desktop::DwGridView* g) { return g->table()->viewport()->grab().toImage(); }

QRect cell_rect(desktop::DwGridView* g, int model_row, const char* object) {
  return g->table()->visualRect(g->model()->index(model_row, WidgetDriver::section(g, object)));
}

// The current cell is framed in its row's text colour, whatever the row's colour.
TEST_F(GridViewTest, TheCurrentCellIsFramedInTheColourOfItsText) {
  search_and_load();
  desktop::DwGridView* list = grid("dw_1");
  const struct {
    int model_row;
    const char* row;
    QColor frame;
  } cases[] = {{0, "highlighted", Qt::white}, {1, "plain", Qt::black}, {2, "approved", kBrightGreen}};
  for (const auto& c : cases) {
    if (c.model_row > 0) QTest::keyClick(list->table(), Qt::Key_Down);
    ASSERT_EQ(list->table()->currentIndex().row(), c.model_row);
    QRect cell = cell_rect(list, c.model_row, "lsh");
    QColor at_edge = viewport_image(list).pixelColor(cell.left() + 1, cell.center().y());
    EXPECT_EQ(at_edge, c.frame) << "the current cell of the " << c.row << " row shows no frame";
  }
}

// The totals row's area under 采购平方 is wider than its column.
TEST_F(GridViewTest, AClippedCellShowsItsWholeTextAsATooltip) {
  search_and_load();
  desktop::DwGridView* lines = grid("dw_2");
  auto tooltip_over = [&](int model_row, const char* object) {
    QPoint at = cell_rect(lines, model_row, object).center();
    QHelpEvent help(QEvent::ToolTip, at, lines->table()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(lines->table()->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tooltip_over(2, "cgd_sl"), "") << "300.00 fits its cell";
  QString total = WidgetDriver::shown(lines, 2, "cgd_zs").toString();
  QFontMetrics metrics(WidgetDriver::shown(lines, 2, "cgd_zs", Qt::FontRole).value<QFont>());
  ASSERT_GT(metrics.horizontalAdvance(total), cell_rect(lines, 2, "cgd_zs").width()) << total.toStdString();
  EXPECT_EQ(tooltip_over(2, "cgd_zs"), total);
  QToolTip::hideText();
}

// The bill list is wider than its control: the column at its right edge is cut there.
TEST_F(GridViewTest, ACellCutByTheListsEdgeShowsItsWholeTextAsATooltip) {
  search_and_load();
  QTableView* table = grid("dw_1")->table();
  int edge = table->viewport()->width();
  QModelIndex cut;
  for (int c = 0; c < table->model()->columnCount() && !cut.isValid(); ++c) {
    QRect rect = table->visualRect(table->model()->index(0, c));
    QString text = table->model()->index(0, c).data().toString();
    if (rect.left() < edge && rect.right() > edge && table->fontMetrics().horizontalAdvance(text) > edge - rect.left())
      cut = table->model()->index(0, c);
  }
  ASSERT_TRUE(cut.isValid()) << "no text is cut at the list's edge";
  QPoint at(table->visualRect(cut).left() + 2, table->visualRect(cut).center().y());
  QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
  QApplication::sendEvent(table->viewport(), &help);
  EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), cut.data().toString());
  QToolTip::hideText();
}

TEST_F(GridViewTest, ASupplierFilterTooLongForItsBoxShowsWholeAsATooltip) {
  auto* filter = qobject_cast<QComboBox*>(receipt->control_widget("ddlb_3"));
  ASSERT_NE(filter, nullptr);
  QTest::mouseClick(filter, Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  int long_one = -1;
  for (int i = 0; i < filter->count() && long_one < 0; ++i)
    if (filter->fontMetrics().horizontalAdvance(filter->itemText(i)) > filter->width()) long_one = i;
  ASSERT_GE(long_one, 0) << "every supplier fits the box";
  QString supplier = filter->itemText(long_one);
  QAbstractItemView* list = filter->view();
  QTest::mouseClick(filter, Qt::LeftButton);
  list->setCurrentIndex(list->model()->index(long_one, 0));
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_EQ(filter->currentText(), supplier);
  EXPECT_EQ(filter->toolTip(), supplier);
}

// The scripted host's row 0 of the line grid: the double click opens the picker.
TEST_F(GridViewTest, ADoubleClickOnAHeadingReachesTheWindow) {
  search_and_load();
  QHeaderView* headings = grid("dw_2")->table()->horizontalHeader();
  int section = WidgetDriver::section(grid("dw_2"), "dzyj_name");
  QPoint at(headings->sectionViewportPosition(section) + headings->sectionSize(section) / 2, headings->height() / 2);
  QTest::mouseDClick(headings->viewport(), Qt::LeftButton, {}, at);
  EXPECT_NE(driver.app().find_open("w_clrk_xz"), nullptr) << "the order-line picker did not open";
}

// A dialog of the receipt window (the window manager keeps such a window
// above its parent; a plain window with a parent it may cover), modal over it.
TEST_F(PickerTest, ThePickerStandsModalOverTheReceiptWindowAsItsDialog) {
  EXPECT_EQ(picker->parentWidget(), receipt);
  EXPECT_EQ(picker->windowType(), Qt::Dialog);
  ASSERT_NE(picker->windowHandle(), nullptr);
  EXPECT_EQ(picker->windowHandle()->transientParent(), receipt->windowHandle());
  EXPECT_EQ(picker->windowModality(), Qt::WindowModal);
  EXPECT_EQ(QApplication::activeModalWidget(), picker);
  EXPECT_EQ(picker->windowTitle(), "订单材料选择");
  driver.click(picker, "cb_2");
  EXPECT_EQ(driver.app().find_open("w_clrk_xz"), nullptr) << "退出 closes the picker";
}

TEST_F(PickerTest, EscapeClosesThePickerAndAppendsNothing) {
  WidgetDriver::click_cell(list(), 3, "xz");
  ASSERT_EQ(order_lines().getitem(3, "xz").debug(), "1");
  QTest::keyClick(list()->table(), Qt::Key_Escape);
  EXPECT_EQ(driver.app().find_open("w_clrk_xz"), nullptr);
  EXPECT_EQ(receipt_lines(), 2);
}

TEST_F(PickerTest, EveryControlShowsWholeAtTheSizeThePickerOpensAt) {
  for (const char* name : {"cb_1", "cb_2", "dw_1"})
    EXPECT_TRUE(picker->rect().contains(picker->control_widget(name)->geometry())) << name << " is cut off";
}

// The picker's resize handler moves no control: the view lets the list grow
// with the window and keeps the buttons at its right, as the module left them.
TEST_F(PickerTest, TheListGrowsWithTheWindowAndTheButtonsStayAtItsRight) {
  QSize list = picker->control_widget("dw_1")->size();
  int confirm = picker->control_widget("cb_1")->x(), exit = picker->control_widget("cb_2")->x();
  picker->resize(picker->size() + QSize(400, 200));
  QApplication::processEvents();
  EXPECT_EQ(picker->control_widget("dw_1")->size(), list + QSize(400, 200));
  EXPECT_EQ(picker->control_widget("cb_1")->x(), confirm + 400);
  EXPECT_EQ(picker->control_widget("cb_2")->x(), exit + 400);
  EXPECT_EQ(order_lines().width, 4009) << "the module's own layout is left as it is";
}

// A click on the tick column ticks the line and highlights it.
TEST_F(PickerTest, TheTickShowsOnTheHighlightedRow) {
  WidgetDriver::click_cell(list(), 1, "xz");
  ASSERT_EQ(order_lines().getitem(1, "xz").debug(), "1");
  ASSERT_TRUE(order_lines().isselected(1));
  int ticked = dark_pixels(cell_image(0, "xz"));
  WidgetDriver::click_cell(list(), 1, "xz");
  ASSERT_EQ(order_lines().getitem(1, "xz").debug(), "0");
  ASSERT_TRUE(order_lines().isselected(1));
  EXPECT_GE(ticked - dark_pixels(cell_image(0, "xz")), 10) << "no dark tick mark on the highlighted row";
}

TEST_F(PickerTest, SpaceTicksTheCurrentRow) {
  WidgetDriver::click_cell(list(), 2, "dzyj_name");
  QTest::keyClick(list()->table(), Qt::Key_Space);
  EXPECT_EQ(order_lines().getitem(2, "xz").debug(), "1");
  QTest::keyClick(list()->table(), Qt::Key_Space);
  EXPECT_EQ(order_lines().getitem(2, "xz").debug(), "0");
}

}  // namespace
