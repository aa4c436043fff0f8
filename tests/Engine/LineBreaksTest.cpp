// Line breaking by the Unicode rules, through the layout as the screens use it
// (headless metrics: 0.55 font sizes per narrow character, 1.0 per wide one).
#include <gtest/gtest.h>

#include "Engine/UI/ApproximateFontMetrics.h"
#include "Engine/UI/LineBreaks.h"
#include "Engine/UI/RichText.h"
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
      // Three ideographs fit; the full stop may not start the next line, so the
      // third ideograph goes down with it. An opening bracket stays with what follows.
      {"full stop", "開始冒險。", 40, SystemLanguage::ChineseTraditional, {"開始冒", "險。"}},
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
