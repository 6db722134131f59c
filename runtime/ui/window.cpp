#include "runtime/ui/window.h"

#include <algorithm>

#include "runtime/ui/application.h"

namespace rt::ui {

Window::~Window() = default;

Application& Window::app() const {
  if (app_ == nullptr) throw CallFailed("window " + class_name_ + " was not opened by an application");
  return *app_;
}

sql::Transaction& Window::sqlca() const { return app().sqlca(); }
Message& Window::message() const { return app().message(); }
Dialogs& Window::dialogs() const { return app().dialogs(); }

void Window::destroy() {
  for (Control* c : std::vector<Control*>(control)) destroy_control(*c);
}

void Window::destroy_control(Control& c) {
  if (c.parent_ != this) return;
  drop_from_control(&c);
  c.parent_ = nullptr;
  c.on_destroy();
}

long Window::closewindow() { return app().closewindow(*this); }

long Window::close_from_handler() {
  Message& msg = message();
  closewindow();
  return msg.eventresult;
}

long Window::raise(Control* c, Event e, const EventArgs& a) {
  if (!dispatchable()) throw StaleReference("窗口 " + class_name_ + " 已关闭");
  if (c != nullptr && c->parent_ != this) {
    throw CallFailed("control " + c->name() + " is not on window " + class_name_);
  }
  return app().dispatch(*this, c, e, a);
}

Control* Window::find_control(std::string_view name) const {
  auto it = std::find_if(control.begin(), control.end(), [&](const Control* c) { return c->name() == name; });
  return it == control.end() ? nullptr : *it;
}

bool Window::contains(const Control* c) const { return std::find(control.begin(), control.end(), c) != control.end(); }

void Window::add(Control& c, std::string name) {
  c.name_ = std::move(name);
  c.parent_ = this;
  if (!contains(&c)) control.push_back(&c);
}

void Window::drop_from_control(const Control* c) { std::erase(control, c); }

long Window::place_userobject(std::unique_ptr<Control> c) {
  if (!open_) return -1;
  Control& placed = *c;
  userobjects_.push_back(std::move(c));
  add(placed, "uo_" + std::to_string(++userobjects_placed_));
  if (auto* calendar = dynamic_cast<CalendarPopup*>(&placed)) app().register_calendar(*calendar);
  app().dispatch(*this, &placed, Event::constructor, {});
  return 1;
}

long Window::remove_userobject(Control* c) {
  auto placed = [&] {
    return std::find_if(userobjects_.begin(), userobjects_.end(), [&](auto& u) { return u.get() == c; });
  };
  if (c == nullptr || placed() == userobjects_.end()) return -1;
  if (c->parent_ == this && dispatchable()) app().dispatch(*this, c, Event::destructor, {});
  if (auto* calendar = dynamic_cast<CalendarPopup*>(c)) app().unregister_calendar(*calendar);
  destroy_control(*c);
  userobjects_.erase(placed());
  return 1;
}

}  // namespace rt::ui
