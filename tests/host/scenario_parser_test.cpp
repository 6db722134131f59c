/*
 * Checks the reading of scenario text: split_words cuts one line into words that remember whether
 * they were quoted, and parse_scenario does so for a whole text, keeping the lines that have words
 * together with their numbers. Malformed quoting is thrown as a ScenarioError that carries the
 * line.
 */
#include "host/script/scenario_parser.h"

#include <gtest/gtest.h>

#include "host/script/scenario_error.h"

namespace host::script {
namespace {

// Words as "text" or "<text>" when quoted, joined by "|", for one-string checks.
std::string shape(const std::vector<Word>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : "|") + (w.quoted ? "<" + w.text + ">" : w.text);
  return out;
}

TEST(ScenarioParser, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* line;
    const char* words;
  } cases[] = {
      {"click w_clrk.cb_2", "click|w_clrk.cb_2"},
      {"  type\tw.sle_1   0000000001  ", "type|w.sle_1|0000000001"},
      {"type w.sle_1 \"a b\"  # the number", "type|w.sle_1|<a b>"},
      {"sql \"UPDATE t SET a = '#1'\"", "sql|<UPDATE t SET a = '#1'>"},
      {"expect message 系统提示 \"say \\\"hi\\\"\"", "expect|message|系统提示|<say \"hi\">"},
      {"type w.e \"a\\\\b\" \"tab\\tkept\"", "type|w.e|<a\\b>|<tab\\tkept>"},
      {"expect message t \"一\\n二\" \"a\\\\nb\"", "expect|message|t|<一\n二>|<a\\nb>"},
      {"expect w.lsh \"\"", "expect|w.lsh|<>"},
      {"open w_clrk#visit", "open|w_clrk"},
      {"# a whole comment", ""},
      {"", ""},
      {"answer 1\r", "answer|1"},
  };
  // Escapes inside quotes are read from the left: a doubled backslash before n gives a backslash
  // and an n, not a line break, while \t stays two characters. A # outside quotes ends the line
  // even in the middle of a word.
  for (const auto& c : cases) EXPECT_EQ(shape(split_words(c.line)), c.words) << c.line;
}

TEST(ScenarioParser, BareNullIsTheNullValueQuotedNullIsText) {
  auto words = split_words("expect w.lsh null \"null\"");
  ASSERT_EQ(words.size(), 4u);
  EXPECT_TRUE(words[2].is_null());
  EXPECT_FALSE(words[3].is_null());
  EXPECT_EQ(words[3].text, "null");
}

TEST(ScenarioParser, KeepsLineNumbersAndDropsEmptyLines) {
  auto lines = parse_scenario("# intro\n\nopen w_clrk\r\n  # note\nclose w_clrk");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(shape(lines[0].words), "open|w_clrk");
  EXPECT_EQ(lines[1].number, 5);
}

TEST(ScenarioParser, MalformedLinesAreScenarioErrorsWithTheirLine) {
  const char* bad[] = {"type w.e \"never closed", "type w.e a\"b\"", "type w.e \"a\"b", "type w.e \"ends in \\\""};
  for (const char* line : bad) {
    try {
      // The good first line makes 2 the expected number, so a parser that reported a fixed 1 would
      // fail.
      parse_scenario(std::string("open w\n") + line);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.line, 2) << line;
    }
  }
}

}  // namespace
}  // namespace host::script
