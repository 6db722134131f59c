// The runtime's dialog service on the desktop: the notice box and the
// confirmation box as modal message boxes over the active window, with the
// title, text, icon, buttons and the preselected default (Enter takes it,
// Escape the second button). A stop box shown after the log got problems
// offers their reasons as its details. Every dialog shown is kept, with its
// answer. A run without a user (the screenshots) takes each default without
// showing.
#pragma once

#include <functional>
#include <vector>

#include "runtime/ui/dialogs.h"

namespace desktop {

class ModalDialogs : public rt::ui::Dialogs {
 public:
  enum class Mode { ask, take_default };

  explicit ModalDialogs(Mode mode = Mode::ask) : mode_(mode) {}

  void notice(const std::string& title, const std::string& text, rt::ui::Icon icon) override;
  int confirm(const std::string& title, const std::string& question, rt::ui::Icon icon, rt::ui::Buttons buttons,
              int default_button) override;

  // Runs before a dialog shows, so the windows behind it are up to date.
  void set_before_show(std::function<void()> f) { before_show_ = std::move(f); }
  const std::vector<rt::ui::ShownDialog>& shown() const { return shown_; }
  // A problem the log got; the next dialog takes the ones noted since the one before.
  void note_problem(const std::string& what) { problems_.push_back(what); }

 private:
  int ask(const std::string& title, const std::string& text, rt::ui::Icon icon, rt::ui::Buttons buttons,
          int default_button);
  void record(rt::ui::ShownDialog shown);

  Mode mode_;
  std::function<void()> before_show_;
  std::vector<rt::ui::ShownDialog> shown_;
  std::vector<std::string> problems_;
};

}  // namespace desktop
