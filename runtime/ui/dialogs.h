// The dialog service: notice box and confirmation box, synchronous. The
// scripted implementation answers from a queue and records every dialog; a
// confirmation with no answer queued is a scenario error (NoAnswerQueued), never
// a silent default. The desktop front end supplies a modal implementation.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt::ui {

enum class Icon { none = 0, information = 1, stopsign = 2, exclamation = 3, question = 4 };
enum class Buttons { ok = 0, yesno = 1, okcancel = 2 };

struct ShownDialog {
  bool confirmation = false;
  std::string title, text;
  Icon icon = Icon::none;
  int default_button = 1;  // notices: 1, their only button
  int answer = 0;          // confirmations: 1 or 2; 0 for a notice or a question left unanswered
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void notice(const std::string& title, const std::string& text, Icon icon = Icon::information) = 0;
  // 1 for the first button, 2 for the second.
  virtual int confirm(const std::string& title, const std::string& question, Icon icon = Icon::question,
                      Buttons buttons = Buttons::yesno, int default_button = 1) = 0;
};

class NoAnswerQueued : public std::logic_error {
 public:
  explicit NoAnswerQueued(const std::string& what) : std::logic_error(what) {}
};

class ScriptedDialogs : public Dialogs {
 public:
  // 1 or 2; anything else is a mistake of the script (std::invalid_argument).
  void queue_answer(int answer);
  void notice(const std::string& title, const std::string& text, Icon icon) override;
  int confirm(const std::string& title, const std::string& question, Icon icon, Buttons buttons,
              int default_button) override;
  const std::vector<ShownDialog>& shown() const { return shown_; }
  size_t pending_answers() const { return answers_.size(); }
  void clear() {
    shown_.clear();
    answers_.clear();
  }

 private:
  std::deque<int> answers_;
  std::vector<ShownDialog> shown_;
};

}  // namespace rt::ui
