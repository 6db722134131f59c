// The scripted dialogs of the scripted host: answers confirmations from the
// scenario's `answer` queue and writes every dialog into the transcript as it
// is shown. A confirmation with no answer queued is remembered as well as
// thrown, so the runner stops the scenario even if a handler swallowed it.
#pragma once

#include <ostream>
#include <string>

#include "runtime/ui/dialogs.h"

namespace host::script {

class TranscriptDialogs : public rt::ui::ScriptedDialogs {
 public:
  explicit TranscriptDialogs(std::ostream& out) : out_(out) {}

  void notice(const std::string& title, const std::string& text, rt::ui::Icon icon) override;
  int confirm(const std::string& title, const std::string& question, rt::ui::Icon icon, rt::ui::Buttons buttons,
              int default_button) override;

  // The question of a confirmation that found no answer, once; "" when none.
  std::string take_unanswered();

 private:
  std::ostream& out_;
  std::string unanswered_;
};

}  // namespace host::script
