#include "host/desktop/front_end.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>

#include "host/desktop/window_view.h"
#include "host/render/print_preview.h"
#include "outside/w_dw_print_preview.h"

namespace desktop {
namespace {

// The property of a preview view: which of its window's prints it shows.
constexpr const char* kPrintShown = "print_shown";

// The window a preview stands over, or null.
QWidget* old_opener(QWidget* preview) {
  QWindow* handle = preview ? preview->windowHandle() : nullptr;
  QWindow* over = handle ? handle->transientParent() : nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (over && top->windowHandle() == over) return top;
  return nullptr;
}

// The preview opens centred over the window that printed and stays above
// it; it is not that window's child, so it outlives it.
void keep_over(QWidget& preview, QWidget& opener) {
  QWidget* over = opener.window();
  QRect placed = preview.geometry();
  placed.moveCenter(over->geometry().center());
  preview.setGeometry(placed);
  preview.winId();
  preview.windowHandle()->setTransientParent(over->windowHandle());
  QObject::connect(over, &QObject::destroyed, &preview, [&preview] {
    if (preview.windowHandle()) preview.windowHandle()->setTransientParent(nullptr);
  });
}

}  // namespace

FrontEnd::FrontEnd(rt::ui::Application& app) : app_(app), user_(app) {
  app_.on_window = [this](rt::ui::Window& w, bool opened) { on_window(w, opened); };
}

FrontEnd::~FrontEnd() {
  app_.on_window = nullptr;
  for (auto& [window, view] : views_) delete view.data();
}

bool FrontEnd::act(rt::ui::Window* origin, const Action& action) {
  ++depth_;
  bool taken = action(user_);
  --depth_;
  if (depth_ == 0) show_opened(origin);
  refresh_views();
  return taken;
}

rt::ui::Window* FrontEnd::open(std::string_view window_class, const rt::Value& param) {
  rt::ui::Window* opened = nullptr;
  act(nullptr, [&](rt::ui::User& user) {
    opened = user.open(window_class, param);
    return opened != nullptr;
  });
  if (opened && param == rt::Value("sh")) show_approval_button(*opened);
  return opened;
}

// The module only enables its approval toggle for an approver; the
// application is the one that shows it, so an approver can use it.
void FrontEnd::show_approval_button(rt::ui::Window& w) {
  if (auto* view = qobject_cast<WindowView*>(view_of(w))) view->reveal("cb_7");
}

QWidget* FrontEnd::view_of(const rt::ui::Window& w) const {
  auto it = views_.find(&w);
  return it == views_.end() ? nullptr : it->second.data();
}

void FrontEnd::refresh_views() {
  renew_previews();
  for (auto& [window, view] : views_)
    if (auto* wv = qobject_cast<WindowView*>(view.data())) wv->refresh();
}

// A print handed to a preview that is already open: its pages are drawn anew
// in the same place on the screen.
void FrontEnd::renew_previews() {
  for (rt::ui::Window* w : app_.open_windows()) {
    auto* printing = dynamic_cast<outside::w_dw_print_preview*>(w);
    auto it = views_.find(w);
    if (printing == nullptr || it == views_.end() || !it->second) continue;
    if (it->second->property(kPrintShown).toULongLong() == printing->prints()) continue;
    QWidget* fresh = make_preview(*w, old_opener(it->second));
    if (fresh == nullptr) continue;
    QPointer<QWidget> old = it->second;
    fresh->setGeometry(old->geometry());
    it->second = fresh;
    fresh->show();
    old->hide();
    old->deleteLater();
  }
}

void FrontEnd::on_window(rt::ui::Window& w, bool opened) {
  if (opened) {
    opened_.push_back(&w);
    return;
  }
  opened_.erase(std::remove(opened_.begin(), opened_.end(), &w), opened_.end());
  forget(w);
  emit window_closed();
}

// The runtime has closed the window: its view lets go of it at once and
// goes away once the event that closed it is over.
void FrontEnd::forget(rt::ui::Window& w) {
  auto it = views_.find(&w);
  if (it == views_.end()) return;
  QPointer<QWidget> view = it->second;
  views_.erase(it);
  if (!view) return;
  if (auto* wv = qobject_cast<WindowView*>(view.data())) wv->detach();
  view->hide();
  view->deleteLater();
}

void FrontEnd::show_opened(rt::ui::Window* origin) {
  std::vector<rt::ui::Window*> windows;
  windows.swap(opened_);
  for (rt::ui::Window* w : windows) {
    QWidget* view = make_view(*w, origin);
    views_[w] = view;
    view->show();
  }
}

QWidget* FrontEnd::make_view(rt::ui::Window& w, rt::ui::Window* origin) {
  QWidget* opener = origin ? view_of(*origin) : nullptr;
  if (QWidget* preview = make_preview(w, opener)) return preview;
  auto* view = new WindowView(*this, w, opener);
  if (opener) view->setWindowModality(Qt::WindowModal);
  return view;
}

// A print preview shows pages; one whose object is not registered (nothing
// to lay out) shows as a plain window.
QWidget* FrontEnd::make_preview(rt::ui::Window& w, QWidget* opener) {
  auto* printing = dynamic_cast<outside::w_dw_print_preview*>(&w);
  const auto* def = printing ? render::PrintSource::definition_of(printing->snapshot()) : nullptr;
  if (def == nullptr) return nullptr;
  const auto& snapshot = printing->snapshot();
  auto* preview = new render::PrintPreview(*def, snapshot, QString::fromStdString(w.title));
  preview->setProperty(kPrintShown, static_cast<qulonglong>(printing->prints()));
  if (opener) keep_over(*preview, *opener);
  unsigned long generation = app_.generation_of(&w);
  connect(preview, &render::PrintPreview::closed, this, [this, &w, generation] {
    if (app_.alive(&w, generation)) act(nullptr, [&w](rt::ui::User& user) { return user.close(w); });
  });
  return preview;
}

}  // namespace desktop
