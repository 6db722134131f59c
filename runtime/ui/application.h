// The application: the window classes known by their vtables, the open
// windows, the message object, the shared transaction `sqlca`, the dialog
// service and the clock. It opens and closes windows in the platform's order
// (create, constructors, open, activate; close, destructors, destroy) and
// dispatches every event through the window's handler table, catching
// CallFailed at the handler boundary. Runtime errors (failed calls, stale
// references) are recorded and, for stale references, reported through the
// dialogs. The Application owns every window; a window closed from inside
// one of its own events is deleted only when the outermost event on it has
// returned, but counts as closed at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/events.h"
#include "runtime/ui/calendar_popup.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/stale_reference.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace rt::sql {
class Transaction;
}

namespace rt::ui {

class Control;

struct Message {
  Value openparameter;                 // the opener's string parameter
  Control* powerobjectparm = nullptr;  // the opener's object parameter, while the window opens or activates
  long eventresult = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;  // local time, whole seconds
};

// A problem the application hands the host's log: a runtime error, a
// statement the database refused (a DataWindow's once its dberror has run, a
// handler's own, a drop-down list's), what a handler logs of a failure it
// reports itself, or the rollback of a write a failed handler left open.
struct RuntimeError {
  std::string where;      // "w_clrk.cb_4.clicked"
  std::string what;       // what failed; for a refused statement the database's message
  std::string statement;  // the statement concerned ("ROLLBACK" for that rollback); "" when none
  DateTime time;          // by the application's clock
};

inline constexpr const char* kRuntimeErrorTitle = "运行时错误";

class Application {
 public:
  Application(sql::Transaction& sqlca, Dialogs& dialogs, Clock& clock);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Checks the class's handler table first (check_handler_table): a table
  // that names what the window lacks is refused before any window opens.
  void register_window(const VtableInfo* info);
  const VtableInfo* window_class(std::string_view name) const;

  // openwindow: through the global variable of the class; one parameter, set
  // in `message` before the window is created. An open window of the class is
  // activated instead of opened twice, with the new parameter in `message`;
  // an object parameter is cleared again when openwindow returns. CallFailed
  // for an unknown class or a failing `create`; null when the window closed
  // itself while opening.
  Window* openwindow(std::string_view class_name, const Value& param = Value::null(Type::String));
  Window* openwindow(std::string_view class_name, Control& object_param);
  // 1; -1 when the window is not open (already closed or closing).
  long closewindow(Window& w);
  // The open window of a class (its global variable), or null.
  Window* find_open(std::string_view class_name) const;
  // The global variable of a class as a handler uses it: never null; a class
  // with no open window is a StaleReference (a reported runtime error).
  template <typename W>
  W* global(std::string_view class_name) const;
  std::vector<Window*> open_windows() const;
  // Whether `w` is still the open window of that generation (for checked references).
  bool alive(const Window* w, unsigned long generation) const;
  unsigned long generation_of(const Window* w) const;  // 0 when not open

  // Dispatch: the handler of (control or window, event) in the window's table;
  // without one, the control's outside class's handler; without that, 0. A
  // CallFailed of the handler ends the event with -1 and is recorded, a
  // write transaction the handler opened is rolled back (and logged), and
  // only then is a StaleReference shown; the dialogs' NoAnswerQueued is not
  // caught. Dispatching to a closed window is a StaleReference.
  long dispatch(Window& w, Control* c, Event e, const EventArgs& a);
  // A runtime error: logged, and shown when `report` is set.
  void runtime_error(const std::string& where, const std::string& what, bool report);
  const std::vector<RuntimeError>& runtime_errors() const { return errors_; }
  // A problem for the host's log alone (no runtime error): what a handler
  // records of a failure the user is told of in its own words.
  void log(const std::string& what, const std::string& statement = {});
  // The place of the innermost event running now ("w_clrk.cb_4.clicked"),
  // "" outside any event: where a handler's own report says it happened.
  std::string current_event() const { return running_.empty() ? std::string() : running_.back(); }

  // Calendars a column's drop-down can open; a calendar must unregister before
  // it is deleted (one placed as a user object is handled by its window).
  void register_calendar(CalendarPopup& c);
  void unregister_calendar(const CalendarPopup& c);
  const std::vector<CalendarPopup*>& calendars() const { return calendars_; }

  // What runs the controls' ancestors; null puts the plain one back. The
  // runner is the caller's and must outlive its use.
  void set_ancestor_runner(AncestorRunner* runner) { ancestors_ = runner ? runner : &plain_ancestors_; }
  AncestorRunner& ancestor_runner() const { return *ancestors_; }

  sql::Transaction& sqlca() const { return sqlca_; }
  Dialogs& dialogs() const { return dialogs_; }
  Clock& clock() const { return clock_; }
  Message& message() { return message_; }

  // Called after every window opens and closes (the front end follows it).
  std::function<void(Window&, bool opened)> on_window;
  // Called after every dispatched event, handled or not, with its place
  // ("w_clrk.dw_1.clicked") and result: what the transcript prints.
  std::function<void(const std::string& where, long result)> on_event;
  // Called with every runtime error as it is recorded, with every statement
  // the database refused a DataWindow once its dberror has run, and with
  // every other statement sqlca sent that the database refused (a handler's
  // own, a drop-down list's): what the host's log keeps. Refused statements
  // are not runtime errors.
  std::function<void(const RuntimeError&)> on_logged;

  // Keeps a window object alive while something works on it (an event, a
  // user action); a window closed meanwhile is deleted when the last one ends.
  class KeepAlive {
   public:
    explicit KeepAlive(Window& w);
    ~KeepAlive();
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

   private:
    Window& w_;
  };

 private:
  Window* open_window(std::string_view class_name);
  Window& make_window(const VtableInfo& info);
  void run_opening(Window& w);
  void run_closing(Window& w);
  long run_handler(Window& w, Control* c, Event e, const EventArgs& a);
  void end_failed_handler(const std::string& where, const CallFailed& failure, bool was_writing);
  void show_runtime_error(const std::string& where, const std::string& what);
  void roll_back_left_open(bool was_writing);
  void mark_closed(Window& w);
  void discard(Window& w);
  void forget_calendars_of(const Window& w);
  static std::string place(const Window& w, const Control* c, Event e);

  sql::Transaction& sqlca_;
  Dialogs& dialogs_;
  Clock& clock_;
  Message message_;
  std::map<std::string, const VtableInfo*, std::less<>> classes_;
  std::vector<std::unique_ptr<Window>> windows_;  // open, closing, and closed but still in use
  unsigned long next_generation_ = 1;
  std::vector<RuntimeError> errors_;
  std::vector<std::string> running_;  // places of the events being dispatched, innermost last
  std::vector<CalendarPopup*> calendars_;
  AncestorRunner plain_ancestors_;
  AncestorRunner* ancestors_ = &plain_ancestors_;
};

template <typename W>
W* Application::global(std::string_view class_name) const {
  Window* w = find_open(class_name);
  if (w == nullptr) throw StaleReference("窗口 " + std::string(class_name) + " 未打开");
  auto* typed = dynamic_cast<W*>(w);
  if (typed == nullptr) throw CallFailed(std::string(class_name) + " is not of the expected class");
  return typed;
}

// A checked reference to a window or to a control of a window: reading it
// after its window closed (or after the control was removed from it) is
// detected, never a dangling pointer. Intentionally copyable.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(Application& app, T& target);
  T* get() const;        // null once the window is closed or the control removed
  T& operator*() const;  // StaleReference when stale or empty
  T* operator->() const { return &**this; }
  bool empty() const { return target_ == nullptr; }
  void clear() { *this = Ref(); }

 private:
  Application* app_ = nullptr;
  T* target_ = nullptr;
  const Window* window_ = nullptr;
  unsigned long generation_ = 0;
  std::string name_;  // "w_clrk.dw_1", for the error
};

template <typename T>
Ref<T>::Ref(Application& app, T& target) : app_(&app), target_(&target) {
  if constexpr (std::is_base_of_v<Window, T>) {
    window_ = &target;
    name_ = target.class_name();
  } else {
    window_ = &target.parent();
    name_ = window_->class_name() + "." + target.name();
  }
  generation_ = app.generation_of(window_);
}

template <typename T>
T* Ref<T>::get() const {
  if (target_ == nullptr || !app_->alive(window_, generation_)) return nullptr;
  if constexpr (!std::is_base_of_v<Window, T>) {
    if (!window_->contains(target_)) return nullptr;
  }
  return target_;
}

template <typename T>
T& Ref<T>::operator*() const {
  T* t = get();
  if (t == nullptr) {
    throw StaleReference(empty() ? std::string("引用为空") : name_ + " 已不存在（窗口已关闭）");
  }
  return *t;
}

}  // namespace rt::ui
