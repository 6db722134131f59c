#include "host/desktop/date_picker_view.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace desktop {

namespace {

// The earliest date stands for "no date" and shows as a blank.
const QDate kNoDate(1900, 1, 1);

// Tab leaves the field for the next control, as it leaves every other
// control, rather than stepping through the date's parts (the arrow keys
// do that), and whether or not a date is shown.
class DateField : public QDateEdit {
 public:
  using QDateEdit::QDateEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!tab || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return QDateEdit::keyPressEvent(event);
    bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    QWidget::focusNextPrevChild(!back);
  }
};

QDate to_qdate(const rt::Value& v) {
  if (v.is_null()) return kNoDate;
  rt::Date d = rt::todate(v).as_date();
  return QDate(d.year, d.month, d.day);
}

}  // namespace

DatePickerView::DatePickerView(FrontEnd& front, rt::ui::DatePicker& picker, QWidget* parent)
    : ControlView(front, picker, new DateField(parent)), picker_(picker), widget_(static_cast<QDateEdit*>(widget())) {
  widget_->setCalendarPopup(true);
  widget_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  widget_->setMinimumDate(kNoDate);
  widget_->setSpecialValueText(QStringLiteral(" "));
  QObject::connect(widget_, &QDateEdit::dateChanged, this, [this](QDate date) {
    rt::Value value =
        date == kNoDate ? rt::Value::null(rt::Type::Date) : rt::Value(rt::Date{date.year(), date.month(), date.day()});
    act([this, value](rt::ui::User& user) { return user.set_date(picker_, value); });
  });
}

void DatePickerView::show_content() {
  QSignalBlocker quiet(widget_);
  QDate shown = to_qdate(picker_.date);
  if (widget_->date() != shown) widget_->setDate(shown);
}

}  // namespace desktop
