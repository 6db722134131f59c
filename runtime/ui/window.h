// The runtime's window: properties in layout units, the `control` list, and
// the operations handlers call on their window (close, raise another control's
// event, place a user object). A window class of the module derives from it,
// holds its controls as members and makes them in `create`, in order, with
// `add`. The Application owns every open window. `create` and `destroy` are
// the window's own functions, which the Application calls while it opens and
// closes the window; they are not looked up in the handler table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/call_failed.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"
#include "runtime/value/value.h"

namespace rt::sql {
class Transaction;
}

namespace rt::ui {

class Application;
struct Message;
class Dialogs;
struct VtableInfo;

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes the controls, in creation order, each with `add`; fills `control`.
  virtual void create() = 0;
  // Destroys the controls in `control` order, with `destroy_control`.
  virtual void destroy();

  const std::string& class_name() const { return class_name_; }
  Application& app() const;
  sql::Transaction& sqlca() const;
  Message& message() const;
  Dialogs& dialogs() const;

  std::string title;
  long x = 0, y = 0, width = 0, height = 0;
  bool visible = true;
  bool center = false;
  bool titlebar = true, controlmenu = true;
  long backcolor = 0xC0C0C0;
  std::string icon;
  int windowtype = 0, windowstate = 0;
  std::vector<Control*> control;

  // Handler-side operations.
  long closewindow();
  // Closes the window from one of its own handlers and gives that handler's
  // result: the message object is the application's, so it outlives the window.
  long close_from_handler();
  // Raises an event of one of this window's controls (or of the window when
  // `c` is null), synchronously, through the handler table; its result. A
  // closed window is a StaleReference, another window's control a CallFailed.
  long raise(Control* c, Event e, const EventArgs& a = {});
  long raise(Control& c, Event e, const EventArgs& a = {}) { return raise(&c, e, a); }
  // Places a user object on the window and stores it in `var`; removes it again.
  template <typename T>
  long openuserobject(T*& var);
  template <typename T>
  long closeuserobject(T*& var);
  Control* find_control(std::string_view name) const;
  bool contains(const Control* c) const;  // whether `c` is in `control` now
  // Open: from the start of opening until closewindow begins.
  bool is_open() const { return open_; }

  // The window's instance variables by name, for hosts and tests to read
  // (`lsh`, `zt`, ...). A window class overrides both; an unknown name fails.
  virtual Value variable(std::string_view name) const {
    throw CallFailed(class_name_ + " has no variable " + std::string(name));
  }
  virtual std::vector<std::string> variable_names() const { return {}; }

 protected:
  // Gives the member its name and parent and appends it to `control`.
  void add(Control& c, std::string name);
  // Takes the control off the window; a member never created is skipped.
  void destroy_control(Control& c);

 private:
  friend class Application;
  long place_userobject(std::unique_ptr<Control> c);
  long remove_userobject(Control* c);
  void drop_from_control(const Control* c);
  // Events can still run: open, or inside its closing sequence.
  bool dispatchable() const { return open_ || closing_; }

  std::string class_name_;
  Application* app_ = nullptr;
  const VtableInfo* vtable_ = nullptr;
  unsigned long generation_ = 0;
  bool open_ = false, closing_ = false, closed_ = false;
  int keep_alive_ = 0;  // events and actions working on the window now
  int userobjects_placed_ = 0;
  std::vector<std::unique_ptr<Control>> userobjects_;
};

template <typename T>
long Window::openuserobject(T*& var) {
  auto obj = std::make_unique<T>();
  T* raw = obj.get();
  long rc = place_userobject(std::move(obj));
  if (rc == 1) var = raw;
  return rc;
}

template <typename T>
long Window::closeuserobject(T*& var) {
  long rc = remove_userobject(var);
  if (rc == 1) var = nullptr;
  return rc;
}

}  // namespace rt::ui
