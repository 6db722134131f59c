// The views follow what the runtime holds: captions, enabled and visible
// states of the access modes, the bill-number field's limit, the window's
// title and size, and the resize layout run by a real resize.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "host/render/layout_units.h"
#include "tests/desktop/widget_driver.h"

namespace {

using desktop_tests::WidgetDriver;

struct ModeCase {
  const char* mode;
  bool editing;  // 新增, 删除, 保存 enabled
};

TEST(WindowViewTest, AccessModesShowInTheButtons) {
  const ModeCase cases[] = {{"", true}, {"visit", false}, {"sh", false}};
  for (const auto& c : cases) {
    WidgetDriver driver;
    desktop::WindowView* view = driver.open("w_clrk", c.mode);
    ASSERT_NE(view, nullptr) << c.mode;
    for (const char* name : {"cb_2", "cb_3", "cb_4"})
      EXPECT_EQ(view->control_widget(name)->isEnabled(), c.editing) << c.mode << " " << name;
    for (const char* name : {"cb_1", "cb_5", "cb_6"}) EXPECT_TRUE(view->control_widget(name)->isEnabled()) << c.mode;
    // The program shows the approval toggle to an approver only; the module enables it.
    const bool approver = std::string(c.mode) == "sh";
    EXPECT_EQ(view->control_widget("cb_7")->isVisible(), approver) << c.mode;
    EXPECT_EQ(view->control_widget("cb_7")->isEnabled(), approver) << c.mode;
    EXPECT_EQ(static_cast<QPushButton*>(view->control_widget("cb_2"))->text(), QStringLiteral("新增"));
  }
}

TEST(WindowViewTest, WindowShowsItsTitleSizeAndFieldLimit) {
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->windowTitle(), QStringLiteral("采购入库管理"));
  EXPECT_EQ(view->size(), QSize(render::to_pixels(3502), render::to_pixels(2664)));
  EXPECT_EQ(static_cast<QLineEdit*>(view->control_widget("sle_1"))->maxLength(), 10);
  EXPECT_FALSE(view->control_widget("dw_3")->isVisible()) << "the print source stays hidden";
}

TEST(WindowViewTest, ARealResizeRunsTheWindowsResizeLayout) {
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  view->resize(900, 700);  // pixels: 3600 × 2800 layout units
  QApplication::processEvents();
  rt::ui::Window* w = driver.app().find_open("w_clrk");
  EXPECT_EQ(w->width, 3600);
  EXPECT_EQ(w->height, 2800);
  EXPECT_EQ(w->find_control("dw_2")->width, 3500);
  EXPECT_EQ(view->control_widget("dw_2")->width(), render::to_pixels(3500));
  EXPECT_EQ(view->control_widget("cb_2")->x(), render::to_pixels(3000));
}

// Smaller than it opens, the window's resize layout would run the bill list
// into the buttons; the window is not made that small.
TEST(WindowViewTest, TheWindowIsNotMadeSmallerThanItOpens) {
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  QSize opened = view->size();
  view->resize(440, 300);
  QApplication::processEvents();
  EXPECT_EQ(view->size(), opened);
  EXPECT_EQ(driver.app().find_open("w_clrk")->width, 3502);
}

TEST(WindowViewTest, TheSupplierListRefillsWhenItGetsTheFocus) {
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  driver.view("w_clrk");
  auto& sqlca = driver.session().sqlca();
  sqlca.execute("INSERT INTO cl_rk (lsh, rkrq, gys) VALUES ('0000000099', '2026-03-10 10:00:00', 'W001')");
  sqlca.commit();
  auto* list = static_cast<QComboBox*>(view->control_widget("ddlb_3"));
  const QString added = QStringLiteral("W001:温州东方装订有限公司");
  QTest::mouseClick(view->control_widget("sle_1"), Qt::LeftButton);
  EXPECT_EQ(list->findText(added), -1);
  QTest::mouseClick(list, Qt::LeftButton);
  EXPECT_NE(list->findText(added), -1) << "the list was not refilled on the focus";
  EXPECT_NE(list->findText(QStringLiteral("G001:上海晨光纸业有限公司")), -1);
  QTest::keyClick(list, Qt::Key_Escape);
}

// The control whose view holds the widget with the keyboard focus ("" for none).
std::string focused_control(desktop::WindowView* view) {
  for (QWidget* w = QApplication::focusWidget(); w && w != view; w = w->parentWidget())
    if (view->control_widget(w->objectName().toStdString()) == w) return w->objectName().toStdString();
  return {};
}

// By tab values, equal ones in creation order; hidden and disabled controls
// and those of tab value 0 (the labels, the group box) are passed over.
TEST(WindowViewTest, TabGoesThroughTheControlsByTheirTabValues) {
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  driver.view("w_clrk");
  std::vector<std::string> walked{focused_control(view)};
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked.push_back(focused_control(view));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"uo_3", "cb_5", "dw_2", "uo_2", "sle_1", "ddlb_3", "cb_6", "cb_4", "cb_3",
                                              "cb_2", "dw_1", "cb_1", "uo_3"}));
}

// Where each shown control of the window stands, by name.
std::map<std::string, QRect> places(desktop::WindowView* view) {
  std::map<std::string, QRect> shown;
  for (const rt::ui::Control* c : view->window()->control) {
    QWidget* w = view->control_widget(c->name());
    if (w && w->isVisibleTo(view)) shown[c->name()] = w->geometry();
  }
  return shown;
}

// Every other control stands where it does in the other modes, and the focus
// starts where Tab starts, not on the button a stray Space would press.
TEST(WindowViewTest, TheApproverSeesTheApprovalButtonAtAFullSizePlaceOfItsOwn) {
  std::map<std::string, QRect> editing;
  {
    WidgetDriver driver;
    editing = places(driver.open("w_clrk"));
  }
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk", "sh");
  ASSERT_NE(view, nullptr);
  driver.view("w_clrk");
  std::map<std::string, QRect> approving = places(view);
  ASSERT_EQ(approving.count("cb_7"), 1u);
  QRect button = approving["cb_7"];
  approving.erase("cb_7");
  EXPECT_TRUE(approving == editing) << "the other controls moved";
  EXPECT_EQ(button.size(), render::to_pixels(0, 0, 338, 112).size());
  EXPECT_EQ(button.left(), view->control_widget("cb_2")->x()) << "not in the button column";
  EXPECT_TRUE(view->rect().contains(button));
  for (const auto& [name, place] : approving) {
    if (name == "gb_1") continue;  // the frame behind the filter area and the buttons
    EXPECT_FALSE(place.intersects(button)) << "the approval button covers " << name;
  }
  EXPECT_EQ(focused_control(view), "uo_3");
}

// The supplier filter holds no empty item, and an empty filter searches all.
TEST(WindowViewTest, DeleteEmptiesTheSupplierFilter) {
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  driver.view("w_clrk");
  auto* list = static_cast<QComboBox*>(view->control_widget("ddlb_3"));
  QTest::mouseClick(list, Qt::LeftButton);
  QTest::keyClick(list, Qt::Key_Escape);
  // The database lists the suppliers in an order of its own.
  int g001 = list->findText(QStringLiteral("G001:上海晨光纸业有限公司"));
  ASSERT_NE(g001, -1);
  for (int step = 0; step <= g001; ++step) QTest::keyClick(list, Qt::Key_Down);
  auto& filter = static_cast<rt::ui::DropDownListBox&>(*driver.app().find_open("w_clrk")->find_control("ddlb_3"));
  ASSERT_EQ(filter.text.as_string(), "G001:上海晨光纸业有限公司");
  driver.click(view, "cb_1");
  ASSERT_EQ(WidgetDriver::grid(view, "dw_1")->model()->rowCount(), 2) << "G001's bills";
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(filter.text.as_string(), "");
  EXPECT_EQ(list->currentText(), "");
  driver.click(view, "cb_1");
  EXPECT_EQ(WidgetDriver::grid(view, "dw_1")->model()->rowCount(), 6) << "every bill";
}

TEST(WindowViewTest, ClosingTheViewClosesTheWindow) {
  WidgetDriver driver;
  desktop::WindowView* view = driver.open("w_clrk");
  ASSERT_NE(view, nullptr);
  view->close();
  EXPECT_EQ(driver.app().find_open("w_clrk"), nullptr);
}

}  // namespace
