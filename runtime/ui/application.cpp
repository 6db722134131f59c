/*
 * Owns the windows and takes them through opening, events and closing. openwindow fills the
 * message, and open_window then activates the open window of that class or makes a new one and
 * sends its opening events through dispatch, as closewindow does with the closing ones. dispatch
 * records the event's place on running_, runs the handler and turns a CallFailed into -1, rolling
 * back a write the handler left open. Handlers can close the window they run on, so KeepAlive
 * holds the object and the opening steps test open_ again before going on.
 */
#include "runtime/ui/application.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/sql/transaction.h"
#include "runtime/ui/control.h"
#include "runtime/ui/window.h"

namespace rt::ui {

Application::Application(sql::Transaction& sqlca, Dialogs& dialogs, Clock& clock)
    : sqlca_(sqlca), dialogs_(dialogs), clock_(clock) {
  sqlca_.on_refused = [this](const std::string& statement, const sql::DbError& error) { log(error.text, statement); };
}

// Windows go without their close events: the application itself is ending.
Application::~Application() {
  // The callback captures this, and the transaction is borrowed and may live longer, so it is
  // removed first.
  sqlca_.on_refused = nullptr;
  // These are bare pointers, possibly to calendars the windows own, so they go before the windows.
  calendars_.clear();
  windows_.clear();
}

void Application::register_window(const VtableInfo* info) {
  if (info == nullptr || !info->factory) throw std::invalid_argument("a window class needs a vtable with a factory");
  check_handler_table(*info);
  // The pointer is stored, not the table, so info must outlive its use here. Registering the same
  // class name again replaces the earlier entry.
  classes_[info->window] = info;
}

const VtableInfo* Application::window_class(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

Window* Application::openwindow(std::string_view class_name, const Value& param) {
  message_.openparameter = param;
  // Cleared so that the window does not see an object left from another opening.
  message_.powerobjectparm = nullptr;
  return open_window(class_name);
}

Window* Application::openwindow(std::string_view class_name, Control& object_param) {
  message_.openparameter = Value::null(Type::String);
  message_.powerobjectparm = &object_param;
  // The object outlives only this opening or activation: kept longer, the
  // pointer could outlive its window.
  struct Forget {
    Message& m;
    ~Forget() { m.powerobjectparm = nullptr; }
  } forget{message_};
  return open_window(class_name);
}

Window* Application::open_window(std::string_view class_name) {
  if (Window* open = find_open(class_name)) {
    dispatch(*open, nullptr, Event::activate, {});
    return open;
  }
  const VtableInfo* info = window_class(class_name);
  if (info == nullptr) throw CallFailed("no window class " + std::string(class_name));
  Window& w = make_window(*info);
  // A handler may close the window while it opens. This hold keeps w valid for the open_ test
  // below, and the closed window is deleted when the hold ends.
  KeepAlive hold(w);
  run_opening(w);
  return w.open_ ? &w : nullptr;
}

Window& Application::make_window(const VtableInfo& info) {
  std::unique_ptr<Window> made = info.factory();
  if (made == nullptr) throw CallFailed("window class " + info.window + " made no window");
  made->class_name_ = info.window;
  made->app_ = this;
  made->vtable_ = &info;
  // Generations start at 1 and rise, which leaves 0 free to mean "not open".
  made->generation_ = next_generation_++;
  // Set before create runs, so find_open already finds the window while it is being built.
  made->open_ = true;
  windows_.push_back(std::move(made));
  return *windows_.back();
}

void Application::run_opening(Window& w) {
  try {
    w.create();
  } catch (...) {
    // No close events are sent for a window whose create failed; the hold in open_window deletes
    // it as the exception passes.
    mark_closed(w);
    throw;
  }
  // Walks a copy, since a handler may change the control list. contains() skips controls removed
  // meanwhile, and controls added meanwhile get no constructor event from this loop.
  for (Control* c : std::vector<Control*>(w.control)) {
    if (w.open_ && w.contains(c)) dispatch(w, c, Event::constructor, {});
  }
  for (Event e : {Event::open, Event::activate}) {
    if (w.open_) dispatch(w, nullptr, e, {});
  }
  if (w.open_ && on_window) on_window(w, true);
}

long Application::closewindow(Window& w) {
  if (!w.open_) return -1;
  KeepAlive hold(w);
  // Cleared before any closing handler runs, so a closewindow call from inside one returns -1
  // instead of closing twice.
  w.open_ = false;
  w.closing_ = true;
  run_closing(w);
  if (on_window) on_window(w, false);
  return 1;
}

void Application::run_closing(Window& w) {
  // Whatever escapes the closing handlers, the window ends up closed.
  struct Finish {
    Application& app;
    Window& w;
    ~Finish() { app.mark_closed(w); }
  } finish{*this, w};
  dispatch(w, nullptr, Event::close, {});
  // open_ is already false here, so the loop tests just that the control is still on the window.
  for (Control* c : std::vector<Control*>(w.control)) {
    if (w.contains(c)) dispatch(w, c, Event::destructor, {});
  }
  w.destroy();
}

void Application::mark_closed(Window& w) {
  forget_calendars_of(w);
  w.open_ = w.closing_ = false;
  w.closed_ = true;
}

// Deletes the window, so w must not be used afterwards.
void Application::discard(Window& w) {
  forget_calendars_of(w);
  std::erase_if(windows_, [&](const std::unique_ptr<Window>& p) { return p.get() == &w; });
}

// Unregistering a calendar that is not listed does nothing, so mark_closed and discard can both
// call this for the same window.
void Application::forget_calendars_of(const Window& w) {
  for (const auto& u : w.userobjects_) {
    if (auto* calendar = dynamic_cast<const CalendarPopup*>(u.get())) unregister_calendar(*calendar);
  }
}

Window* Application::find_open(std::string_view class_name) const {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const auto& w) { return w->open_ && w->class_name_ == class_name; });
  return it == windows_.end() ? nullptr : it->get();
}

std::vector<Window*> Application::open_windows() const {
  std::vector<Window*> open;
  for (const auto& w : windows_) {
    if (w->open_) open.push_back(w.get());
  }
  return open;
}

bool Application::alive(const Window* w, unsigned long generation) const {
  // Without the test for 0, a closed window would match a generation of 0. The number also tells
  // apart windows that reuse an address: a reference taken at generation 3 fails when the window
  // there now has 7.
  return generation != 0 && generation_of(w) == generation;
}

// Compares addresses only: `w` may point at a window long deleted.
unsigned long Application::generation_of(const Window* w) const {
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& p) { return p.get() == w; });
  return it != windows_.end() && (*it)->open_ ? (*it)->generation_ : 0;
}

long Application::dispatch(Window& w, Control* c, Event e, const EventArgs& a) {
  // Both checks throw before the try block, so the failure reaches the caller; inside a handler it
  // ends that outer event.
  if (!w.dispatchable()) throw StaleReference("窗口 " + w.class_name() + " 已关闭");
  if (c != nullptr && !w.contains(c)) throw CallFailed("control " + c->name() + " is not on " + w.class_name());
  KeepAlive hold(w);
  std::string where = place(w, c, e);
  long result = -1;
  running_.push_back(where);
  // Noted before the handler runs, to tell its own write from one its caller had open.
  bool was_writing = sqlca_.in_write();
  try {
    result = run_handler(w, c, e, a);
  } catch (const CallFailed& failure) {
    // Runs while the place is still on running_, because log() takes the event's name from there.
    // result stays -1.
    end_failed_handler(where, failure, was_writing);
  } catch (...) {
    // Other exceptions pass through with no rollback here and no on_event call.
    running_.pop_back();
    throw;
  }
  running_.pop_back();
  if (e == Event::dberror && on_logged) on_logged({where, a.sqlerrtext, a.sqlsyntax, clock_.now()});
  if (on_event) on_event(where, result);
  return result;
}

long Application::run_handler(Window& w, Control* c, Event e, const EventArgs& a) {
  // A handler in the window's table replaces the ancestor's, which runs just when the table has
  // none. A window event without a handler gives 0.
  if (Handler h = find_handler(*w.vtable_, c != nullptr ? c->name() : w.class_name(), e)) return h(w, a);
  return c != nullptr ? ancestors_->run(*c, e, a).value_or(0) : 0;
}

std::string Application::place(const Window& w, const Control* c, Event e) {
  std::string where = w.class_name() + ".";
  if (c != nullptr) where += c->name() + ".";
  return where + event_name(e);
}

// The notice of a stale reference waits until the write is rolled back: on
// the desktop it is modal, and every other desk's save would wait on the
// lock while the user reads it.
void Application::end_failed_handler(const std::string& where, const CallFailed& failure, bool was_writing) {
  runtime_error(where, failure.what(), false);
  roll_back_left_open(was_writing);
  // Other failed calls are recorded without a notice to the user.
  if (dynamic_cast<const StaleReference*>(&failure) != nullptr) show_runtime_error(where, failure.what());
}

void Application::runtime_error(const std::string& where, const std::string& what, bool report) {
  errors_.push_back({where, what, "", clock_.now()});
  if (on_logged) on_logged(errors_.back());
  if (report) show_runtime_error(where, what);
}

void Application::show_runtime_error(const std::string& where, const std::string& what) {
  dialogs_.notice(kRuntimeErrorTitle, what + "\n位置：" + where, Icon::stopsign);
}

// A handler ended by a failed call between its first write and its COMMIT
// would keep the write lock, and every other desk's save would wait on it.
// A write already open when the handler began belongs to its caller.
void Application::roll_back_left_open(bool was_writing) {
  if (was_writing || !sqlca_.in_write()) return;
  // This overwrites sqlca's result fields, including an error text the handler's last statement
  // left.
  sqlca_.rollback();
  log("事件中断，未提交的写入已回滚", "ROLLBACK");
}

void Application::log(const std::string& what, const std::string& statement) {
  // Goes to the host's log but not into errors_; the place is empty outside an event.
  if (on_logged) on_logged({current_event(), what, statement, clock_.now()});
}

void Application::register_calendar(CalendarPopup& c) {
  if (std::find(calendars_.begin(), calendars_.end(), &c) == calendars_.end()) calendars_.push_back(&c);
}

void Application::unregister_calendar(const CalendarPopup& c) { std::erase(calendars_, &c); }

Application::KeepAlive::KeepAlive(Window& w) : w_(w) { ++w_.keep_alive_; }

Application::KeepAlive::~KeepAlive() {
  // For a window closed in its own clicked handler, dispatch holds 1 and closewindow makes it 2.
  // Closing sets closed_, closewindow's return brings the count to 1, and the window is deleted at
  // 0, when the clicked dispatch ends. An open window reaching 0 stays.
  if (--w_.keep_alive_ == 0 && w_.closed_) w_.app_->discard(w_);
}

}  // namespace rt::ui
