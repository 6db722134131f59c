// Controls of a window: the common properties and the control kinds the
// module uses. A control belongs to one window (its parent), which creates it
// in `create`, raises its constructor, and destroys it in `destroy`. Controls
// built on an outside class override `ancestor` with that class's handlers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/dw/datawindow.h"
#include "runtime/events.h"
#include "runtime/value/value.h"

namespace rt::ui {

class Window;

class Control {
 public:
  Control() = default;
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual const char* class_name() const = 0;
  // The outside class's own handler of an event, when it has one; nullopt
  // means the class has none. May throw CallFailed (the event then ends).
  virtual std::optional<long> ancestor(Event, const EventArgs&) { return std::nullopt; }
  // Whether the runtime or a handler ever raises `e` on a control of this
  // kind: what a window's handler table is checked against.
  virtual bool raises(Event e) const;

  const std::string& name() const { return name_; }
  Window& parent() const;  // throws CallFailed when not created
  bool created() const { return parent_ != nullptr; }

  long x = 0, y = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  int taborder = 0;
  long backcolor = 0xFFFFFF;
  long textcolor = 0;
  std::string facename = "宋体";
  int textsize = 10;

  // Runs the outside class's handler of `e` with these arguments (the
  // module's handlers call it first, as their algorithms say); 0 when the
  // class has none. A failure of that handler ends the calling handler too.
  long super(Event e, const EventArgs& a = {});

 protected:
  // What a control class frees when its window destroys it; by then its
  // destructor event has run and it no longer belongs to the window.
  virtual void on_destroy() {}

 private:
  friend class Window;
  std::string name_;
  Window* parent_ = nullptr;
};

// Runs a control's outside-class handler. The application holds one, through
// which every ancestor runs (a handler's `super`, and an event without a
// handler of the window); tests put one in its place that makes chosen
// ancestors fail.
class AncestorRunner {
 public:
  virtual ~AncestorRunner() = default;
  virtual std::optional<long> run(Control& c, Event e, const EventArgs& a) { return c.ancestor(e, a); }
};

class Button : public Control {
 public:
  const char* class_name() const override { return "commandbutton"; }
  bool raises(Event e) const override;
  std::string text;
};

class StaticText : public Control {
 public:
  const char* class_name() const override { return "statictext"; }
  bool raises(Event e) const override;
  std::string text;
  int alignment = 0;  // 0 left, 1 centre, 2 right
};

class GroupBox : public Control {
 public:
  const char* class_name() const override { return "groupbox"; }
  std::string text;
};

class SingleLineEdit : public Control {
 public:
  const char* class_name() const override { return "singlelineedit"; }
  bool raises(Event e) const override;
  std::string text;
  int limit = 0;  // characters; 0 = no limit
};

class DropDownListBox : public Control {
 public:
  const char* class_name() const override { return "dropdownlistbox"; }
  bool raises(Event e) const override;
  long totalitems() const { return static_cast<long>(items_.size()); }
  long additem(const Value& item);  // returns the new item's index; sorted boxes insert in order
  long deleteitem(long index);      // 1-based; -1 when out of range
  // The first item equal to `item` after index `start`: shown as the text; its index, 0 when absent.
  long selectitem(const std::string& item, long start = 0);
  long reset();  // empties the list and the text; 1
  const std::vector<std::string>& items() const { return items_; }
  Value text = "";  // "" until an item is picked; may hold a text that matches no item, or null
  bool sorted = false;
  bool allowedit = false;

 private:
  std::vector<std::string> items_;
};

// A date field: what the user actions set and the outside date picker reads.
class DatePicker : public Control {
 public:
  const char* class_name() const override { return "datepicker"; }
  bool raises(Event e) const override;
  Value date = Value::null(Type::Date);  // the date shown, null when none
};

// A placeholder for a user object placed with openuserobject.
class UserObject : public Control {
 public:
  const char* class_name() const override { return "userobject"; }
};

inline constexpr const char* kRefusedValueTitle = "系统提示";

// The DataWindow control: the engine as a control of a window. Its events go
// through the window's dispatch; a notification can be bound to a user event.
// A refused value whose itemerror handler answers anything but 1 is the
// control's to report: it shows its own notice (the old value is back).
class DataWindowControl : public Control, public dw::DataWindow {
 public:
  DataWindowControl();
  const char* class_name() const override { return "datawindow"; }
  bool raises(Event e) const override;
  // The item-change or drop-down notification raises `user_event` in place of
  // the DataWindow event (unbound: `itemchanged`, `dropdown`).
  void bind(Event notification, Event user_event);
  // What the engine's notifier calls: the event, after bindings, goes to the
  // window's dispatch; 0 while the control is on no window.
  long notify(Event e, const EventArgs& a);
  std::string title;

 private:
  Event routed(Event e) const;
  void tell_refused(const EventArgs& a);
  std::vector<std::pair<Event, Event>> bindings_;
};

}  // namespace rt::ui
