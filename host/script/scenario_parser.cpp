#include "host/script/scenario_parser.h"

#include <algorithm>

#include "host/script/scenario_error.h"

namespace host::script {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  std::vector<Word> words() {
    std::vector<Word> out;
    while (skip_blanks()) out.push_back(at('"') ? quoted() : bare());
    return out;
  }

 private:
  // False at the end of the line or at a comment.
  bool skip_blanks() {
    while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
    return pos_ < line_.size() && !at('#');
  }

  bool at(char c) const { return pos_ < line_.size() && line_[pos_] == c; }

  Word bare() {
    Word w;
    while (pos_ < line_.size() && !is_blank(line_[pos_]) && !at('#')) {
      if (at('"')) throw ScenarioError("a quote inside the word \"" + w.text + "\"");
      w.text += line_[pos_++];
    }
    return w;
  }

  Word quoted() {
    Word w{"", true};
    ++pos_;
    while (!at('"')) {
      if (pos_ >= line_.size()) throw ScenarioError("the quoted word \"" + w.text + "\" is not closed");
      w.text += escaped();
    }
    ++pos_;
    if (pos_ < line_.size() && !is_blank(line_[pos_]) && !at('#'))
      throw ScenarioError("text right after the closing quote of \"" + w.text + "\"");
    return w;
  }

  // One character of a quoted word: \" and \\ stand for themselves and \n for
  // a line break (dialog texts of several lines); any other backslash is
  // kept, so texts such as code tables read as written.
  char escaped() {
    char c = line_[pos_++];
    if (c != '\\' || !(at('n') || at('"') || at('\\'))) return c;
    c = line_[pos_++];
    return c == 'n' ? '\n' : c;
  }

  std::string_view line_;
  size_t pos_ = 0;
};

}  // namespace

std::vector<Word> split_words(std::string_view line) { return LineReader(line).words(); }

std::vector<ScenarioLine> parse_scenario(std::string_view text) {
  std::vector<ScenarioLine> lines;
  int number = 0;
  for (size_t start = 0; start <= text.size(); ++number) {
    size_t end = std::min(text.find('\n', start), text.size());
    try {
      auto words = split_words(text.substr(start, end - start));
      if (!words.empty()) lines.push_back({number + 1, std::move(words)});
    } catch (const ScenarioError& e) {
      throw ScenarioError(e.what(), number + 1);
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace host::script
