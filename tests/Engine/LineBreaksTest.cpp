// Line breaking by the Unicode rules, through the layout as the screens use it
// (headless metrics: 0.55 font sizes per narrow character, 1.0 per wide one).
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/UI/ApproximateFontMetrics.h"
#include "Engine/UI/LineBreaks.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/TextLayout.h"

using namespace Engine;

namespace {

std::vector<std::string> Wrap(const std::string& text, float width, SystemLanguage language) {
  TextLayoutSettings settings;
  ApproximateFontMetrics metrics;
  const TextLayoutResult r = LayoutText({TextRun{text, {}, 10}}, width, 0, settings, metrics, language);
  std::vector<std::string> lines;
  for (const LaidLine& l : r.lines) {
    std::string s;
    for (const LaidRun& run : l.runs) s += run.text;
    lines.push_back(s);
  }
  return lines;
}

}  // namespace

TEST(LineBreaks, NoLineStartsWithClosingPunctuationOrSmallKana) {
  struct Case {
    const char* name;
    std::string text;
    float width;  // wide characters are 10 each
    SystemLanguage language;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // Three ideographs fit, but 冒險 is one word and the full stop may not
      // start a line: both go down together. An opening bracket stays with
      // what follows.
      {"full stop", "開始冒險。", 40, SystemLanguage::ChineseTraditional, {"開始", "冒險。"}},
      {"ideographic comma", "冒険を、始", 30, SystemLanguage::Japanese, {"冒険", "を、始"}},
      {"brackets", "金幣（十）", 40, SystemLanguage::ChineseSimplified, {"金幣", "（十）"}},
      {"small kana", "アチョ", 25, SystemLanguage::Japanese, {"ア", "チョ"}},
      {"latin comma", "ab, cd", 17, SystemLanguage::English, {"ab,", "cd"}},
      // A word longer than the line breaks between characters, the comma
      // taking the letter before it along.
      {"comma in a long word", "abcd,e", 22, SystemLanguage::English, {"abc", "d,e"}},
      {"full stop in a long CJK run", "開始冒險。", 20, SystemLanguage::ChineseTraditional, {"開始", "冒", "險。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = Wrap(c.text, c.width, c.language);
    EXPECT_EQ(lines, c.lines);
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      for (const char* bad : {"。", "、", "）", "ョ", ",", "."}) EXPECT_NE(l.rfind(bad, 0), 0u) << l;
    }
  }
}

TEST(LineBreaks, KoreanWrapsBetweenWords) {
  // "모험을 시작하고 골드를" : each syllable 10 wide, a space 3.
  const std::vector<std::string> lines = Wrap("모험을 시작하고 골드를", 60, SystemLanguage::Korean);
  EXPECT_EQ(lines, (std::vector<std::string>{"모험을", "시작하고", "골드를"}));
  // A word longer than the line still breaks rather than overflowing.
  const std::vector<std::string> narrow = Wrap("시작하고", 25, SystemLanguage::Korean);
  EXPECT_EQ(narrow, (std::vector<std::string>{"시작", "하고"}));
}

TEST(LineBreaks, OpportunitiesFollowTheUnicodeRules) {
  const std::string text = "a b\xe3\x80\x82";  // "a b。"
  const std::vector<char> b = LineBreaks(text, SystemLanguage::English);
  ASSERT_EQ(b.size(), text.size());
  EXPECT_EQ(b[0], kBreakNone);     // a|space
  EXPECT_EQ(b[1], kBreakAllowed);  // after the space
  EXPECT_EQ(b[2], kBreakNone);     // never before the full stop
  EXPECT_EQ(b[3], kBreakInside);
  EXPECT_EQ(b.back(), kBreakAllowed);
}

TEST(LineBreaks, KoreanKeepsDigitsAndLettersWithTheHangulBesideThem) {
  // Each syllable 10 wide, a digit 5.5, a space 3: "적 30명을" may only break at the space.
  // At 90 the untailored rules would end the first line with "30".
  EXPECT_EQ(Wrap("아무 길에서나 적 30명을 처치하세요.", 90, SystemLanguage::Korean),
            (std::vector<std::string>{"아무 길에서나 적", "30명을 처치하세요."}));
  // The particle after a bracketed name stays with the bracket.
  const std::vector<char> b = LineBreaks("[Lv4]를", SystemLanguage::Korean);
  EXPECT_EQ(b[4], kBreakNone);
  // Other languages keep ICU's rules: an ideograph after a digit may start a line.
  const std::vector<char> zh = LineBreaks("30名", SystemLanguage::ChineseTraditional);
  EXPECT_EQ(zh[1], kBreakAllowed);
}

TEST(LineBreaks, AnyTextLaysOutWholeWithoutSplittingACharacter) {
  // Each text is laid out at several widths: every byte comes back in order
  // (bar the spaces a wrap drops), and no line starts inside a cluster.
  std::string marks = "a";
  for (int i = 0; i < 3000; ++i) marks += "\xcc\x81";  // combining acute, by the thousand
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  const std::vector<std::pair<const char*, std::string>> texts = {
      {"flag", "Ana \U0001F1E7\U0001F1F7"},
      {"many flags", "\U0001F1E7\U0001F1F7\U0001F1EF\U0001F1F5\U0001F1F0\U0001F1F7\U0001F1E7"},
      {"family emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F3FD ok"},
      {"combining marks", marks},
      {"unpaired surrogate bytes",
       "ab\xed\xa0\x80"
       "cd\xed\xbf\xbf"},
      {"bidi controls", "a\u202Eb\u2067c\u2069d\u200Fe"},
      {"every byte", bytes},
      {"cut-off sequence", "abc\xe3\x80"},
  };
  ApproximateFontMetrics metrics;
  for (const auto& [name, text] : texts)
    for (const float width : {0.0f, 1.0f, 12.0f, 60.0f, 400.0f}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(width));
      for (const SystemLanguage language :
           {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Korean}) {
        const TextLayoutResult r = LayoutText({TextRun{text, {}, 10}}, width, 0, {}, metrics, language);
        std::string joined, expected;
        for (const LaidLine& l : r.lines) {
          for (const LaidRun& run : l.runs) joined += run.text;
        }
        for (const char c : text)
          if (c != ' ' && c != '\n' && c != '\t') expected += c;
        std::erase(joined, ' ');
        std::erase(joined, '\t');
        EXPECT_TRUE(joined == expected) << "the laid text differs from the input";
        size_t at = 0;
        const std::vector<size_t> ends = GraphemeEnds(text);
        for (const LaidLine& l : r.lines) {
          if (l.runs.empty()) continue;
          at = text.find(l.runs.front().text, at);
          ASSERT_NE(at, std::string::npos);
          EXPECT_TRUE(at == 0 || std::binary_search(ends.begin(), ends.end(), at)) << "a line starts inside a cluster";
        }
      }
    }
}

TEST(LineBreaks, ALineThatEndsInsideABrokenWordSaysSo) {
  ApproximateFontMetrics metrics;
  // "ab" wraps whole; "abcdefgh" (44 wide) is broken in a 30 box.
  const TextLayoutResult r = LayoutText({TextRun{"ab abcdefgh", {}, 10}}, 30, 0, {}, metrics, SystemLanguage::English);
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_FALSE(r.lines[0].splitsWord);  // "ab": the break is a space
  EXPECT_TRUE(r.lines[1].splitsWord);   // "abcde" goes on as "fgh"
  EXPECT_FALSE(r.lines[2].splitsWord);
}
