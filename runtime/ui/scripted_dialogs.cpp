#include <stdexcept>

#include "runtime/ui/dialogs.h"

namespace rt::ui {

void ScriptedDialogs::queue_answer(int answer) {
  if (answer != 1 && answer != 2) {
    throw std::invalid_argument("a confirmation answers 1 or 2, not " + std::to_string(answer));
  }
  answers_.push_back(answer);
}

void ScriptedDialogs::notice(const std::string& title, const std::string& text, Icon icon) {
  shown_.push_back({false, title, text, icon, 1, 0});
}

// The question is recorded even when no answer waits for it, so the failure shows what was asked.
int ScriptedDialogs::confirm(const std::string& title, const std::string& question, Icon icon, Buttons,
                             int default_button) {
  shown_.push_back({true, title, question, icon, default_button, 0});
  if (answers_.empty()) {
    throw NoAnswerQueued("no answer queued for the question \"" + question + "\" (" + title + ")");
  }
  shown_.back().answer = answers_.front();
  answers_.pop_front();
  return shown_.back().answer;
}

}  // namespace rt::ui
