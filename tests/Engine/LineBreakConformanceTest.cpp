// Unicode's line-break conformance file (LineBreakTest.txt, from Debian's
// unicode-data package) through the engine's own break function, in every
// language the game is played in. Every case must pass except where a rule
// changes it on purpose (the project's tailoring for Korean, Chinese and
// Japanese, or one of ICU's own three); those are counted by rule and printed. Skipped, with the path, only when the
// file is not installed.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "Engine/UI/LineBreaks.h"
#include "Engine/UI/TextBoundaries.h"

using namespace Engine;

namespace {

const char* kConformanceFile = "/usr/share/unicode/auxiliary/LineBreakTest.txt";

struct Case {
  int line = 0;
  std::string text;
  std::vector<char32_t> points;
  std::vector<size_t> ends;      // byte offset after each point
  std::vector<bool> breakAfter;  // the file's ÷ after each point
};

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::vector<Case> ReadCases(std::ifstream& in) {
  std::vector<Case> cases;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    Case c;
    c.line = number;
    std::string word;
    while (words >> word) {
      if (word == "\xc3\xb7") {  // ÷
        if (!c.points.empty()) c.breakAfter.back() = true;
      } else if (word == "\xc3\x97") {  // ×
      } else {
        const char32_t point = static_cast<char32_t>(std::stoul(word, nullptr, 16));
        c.points.push_back(point);
        Append(c.text, point);
        c.ends.push_back(c.text.size());
        c.breakAfter.push_back(false);
      }
    }
    if (!c.points.empty()) cases.push_back(std::move(c));
  }
  return cases;
}

// Combining marks and the joiner take the class of the base before them.
bool IsAttached(char32_t c) {
  const int lb = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK);
  return lb == U_LB_COMBINING_MARK || lb == U_LB_ZWJ;
}

// ICU's line rules part from the file in three places of its own (its
// reading of numbers and of a leading minus sign): the cases they change in
// every language, named so that they are counted, not hidden.
const char* LibraryRule(const Case& c, size_t i, bool got, char32_t base, size_t baseAt) {
  const auto point = [&](size_t k) { return k < c.points.size() ? c.points[k] : 0; };
  const auto digit = [](char32_t p) { return p >= U'0' && p <= U'9'; };
  if (!got && base == U'-' && baseAt == 0) return "ICU: a hyphen-minus that starts the text stays with what follows";
  if (!got && (base == U'.' || base == U',') && digit(point(i + 1)))
    return "ICU: a full stop or comma stays with the digit after it";
  if (got && point(i) == U' ' && point(i + 1) == U'.' && digit(point(i + 2)))
    return "ICU: a number may start with a full stop";
  return nullptr;
}

bool InsideAWord(const std::vector<TextSpan>& words, size_t at) {
  for (const TextSpan& w : words)
    if (w.begin < at && at < w.end) return true;
  return false;
}

}  // namespace

TEST(LineBreakConformance, EveryCasePassesExceptThoseTheTailoringChanges) {
  std::ifstream in(kConformanceFile);
  if (!in) GTEST_SKIP() << kConformanceFile << " is not installed (Debian's unicode-data package ships it)";
  const std::vector<Case> cases = ReadCases(in);
  ASSERT_GT(cases.size(), 7000u);

  const SystemLanguage languages[] = {SystemLanguage::English,
                                      SystemLanguage::ChineseTraditional,
                                      SystemLanguage::ChineseSimplified,
                                      SystemLanguage::Japanese,
                                      SystemLanguage::Korean,
                                      SystemLanguage::Portuguese,
                                      SystemLanguage::Indonesian};
  for (const SystemLanguage language : languages) {
    SCOPED_TRACE(SystemLanguageName(language));
    std::map<std::string, int> changedByRule;  // cases a tailoring rule changed
    int unexplained = 0;
    for (const Case& c : cases) {
      const std::vector<char> breaks = LineBreaks(c.text, language);
      const std::vector<TextSpan> words = WordSpans(c.text, language);
      ASSERT_EQ(breaks.size(), c.text.size());
      std::string rule;
      bool explained = true;
      char32_t base = 0;
      size_t baseAt = 0;
      for (size_t i = 0; i < c.points.size(); ++i) {
        if (!IsAttached(c.points[i]) || i == 0) {
          base = c.points[i];
          baseAt = i;
        }
        const bool got = breaks[c.ends[i] - 1] == kBreakAllowed || breaks[c.ends[i] - 1] == kBreakMust;
        if (got == c.breakAfter[i]) continue;
        const char* why = i + 1 < c.points.size() && !got ? TailoringRule(base, c.points[i + 1], language) : nullptr;
        if (!why && !got && KeepsDictionaryWords(language) && InsideAWord(words, c.ends[i]))
          why = "ja/zh: no break inside a word";
        if (!why) why = LibraryRule(c, i, got, base, baseAt);
        if (why) {
          rule = why;
        } else {
          explained = false;
          if (++unexplained <= 10) ADD_FAILURE() << "line " << c.line << ", after point " << i;
        }
      }
      if (explained && !rule.empty()) ++changedByRule[rule];
    }
    EXPECT_EQ(unexplained, 0);
    std::cout << "[ line breaks ] " << SystemLanguageName(language) << ": " << cases.size() << " cases";
    for (const auto& [rule, count] : changedByRule) std::cout << "; " << rule << ": " << count;
    std::cout << "\n";
    // Only Korean, Chinese and Japanese are tailored beyond ICU's own rules.
    if (language != SystemLanguage::Korean && !KeepsDictionaryWords(language)) {
      for (const auto& [rule, count] : changedByRule) EXPECT_EQ(rule.rfind("ICU: ", 0), 0u) << rule;
    }
  }
}
