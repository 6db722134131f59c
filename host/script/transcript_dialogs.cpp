/*
 * Writes each dialog to the transcript, then leaves the behaviour to ScriptedDialogs. An
 * unanswered confirmation is both kept and thrown on.
 */
#include "host/script/transcript_dialogs.h"

#include <utility>

namespace host::script {

void TranscriptDialogs::notice(const std::string& title, const std::string& text, rt::ui::Icon icon) {
  out_ << "  dialog: " << title << " | " << text << "\n";
  ScriptedDialogs::notice(title, text, icon);
}

int TranscriptDialogs::confirm(const std::string& title, const std::string& question, rt::ui::Icon icon,
                               rt::ui::Buttons buttons, int default_button) {
  // Written before the answer is sought, so the question is in the transcript even when none is
  // queued; both outcomes then finish the line.
  out_ << "  dialog: " << title << " | " << question;
  try {
    int answer = ScriptedDialogs::confirm(title, question, icon, buttons, default_button);
    out_ << "  -> answer " << answer << "\n";
    return answer;
  } catch (const rt::ui::NoAnswerQueued&) {
    out_ << "  -> no answer queued\n";
    unanswered_ = title + " | " + question;
    throw;
  }
}

// Reading clears the text, so a second call gives "". A kept question is never empty, as it holds
// at least " | ".
std::string TranscriptDialogs::take_unanswered() { return std::exchange(unanswered_, {}); }

}  // namespace host::script
