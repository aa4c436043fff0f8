// Lines, wrapping and alignment with the headless metrics (0.55 of the font
// size per character, 0.3 per space, 1.0 per wide character; lines 1.2 apart).
#include <gtest/gtest.h>

#include "Engine/UI/ApproximateFontMetrics.h"
#include "Engine/UI/TextLayout.h"

namespace {

using namespace Engine;

// Joins the runs of each line into one string, so a line split by colour or size still compares as
// plain text and only the line breaks matter.
std::vector<std::string> Lines(const TextLayoutResult& r) {
  std::vector<std::string> out;
  for (const LaidLine& l : r.lines) {
    std::string s;
    for (const LaidRun& run : l.runs) s += run.text;
    out.push_back(s);
  }
  return out;
}

// Font size 10 keeps the sums easy: a letter is 5.5 wide, a space 3, a wide character 10, and a
// line is 12 high.
TextLayoutResult Lay(const std::string& text, float width, float height = 0, TextLayoutSettings settings = {}) {
  static const ApproximateFontMetrics metrics;
  return LayoutText(ParseRichText(text, {1, 1, 1, 1}, 10), width, height, settings, metrics, SystemLanguage::English);
}

TEST(TextLayout, WrapsAtWordsAndBreaksLongWords) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // Widths are inclusive: 25 still holds "aa bb", 24 does not. "abcdefgh" is 44 wide, so a width
  // of 22 takes exactly four letters per line. An empty line between two breaks is kept.
  const std::vector<Case> cases = {
      {"aa bb cc", 100, {"aa bb cc"}},
      // "aa bb" is 11 + 3 + 11 = 25 wide.
      {"aa bb cc", 25, {"aa bb", "cc"}},
      {"aa bb cc", 24, {"aa", "bb", "cc"}},
      {"abcdefgh", 22, {"abcd", "efgh"}},
      {"one\n\ntwo", 100, {"one", "", "two"}},
      // Wide characters break anywhere: 10 each.
      {"\xe6\x94\xbb\xe6\x93\x8a\xe5\x8a\x9b", 20, {"\xe6\x94\xbb\xe6\x93\x8a", "\xe5\x8a\x9b"}},
      // Tags do not count, and a word across two colours stays whole.
      {"<color=#FF0000FF>aa</color>bb cc", 24, {"aabb", "cc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(Lay(c.text, c.width)), c.lines);
  }
}

TEST(TextLayout, SizesAndAlignment) {
  TextLayoutSettings settings;
  settings.alignment = TextAnchor::MiddleRight;
  const TextLayoutResult r = Lay("ab\nabcd", 100, 50, settings);
  ASSERT_EQ(r.lines.size(), 2u);
  // The widest line counts: "abcd" is 4 * 5.5 = 22. The height is two lines of 12.
  EXPECT_FLOAT_EQ(r.width, 22);
  EXPECT_FLOAT_EQ(r.height, 24);
  EXPECT_FLOAT_EQ(r.lines[0].x, 89);    // 100 - 11
  EXPECT_FLOAT_EQ(r.lines[1].x, 78);    // 100 - 22
  EXPECT_FLOAT_EQ(r.lines[0].top, 13);  // (50 - 24) / 2
  EXPECT_FLOAT_EQ(r.lines[1].top, 25);
}

TEST(TextLayout, LargerRunsMakeTallerLinesAndTruncationDropsWhatDoesNotFit) {
  const TextLayoutResult mixed = Lay("a<size=20>b</size>\nc", 100);
  ASSERT_EQ(mixed.lines.size(), 2u);
  // The largest run sets the line height: 20 * 1.2 = 24. The next line is back at 12, and "b"
  // starts after the 5.5 of the small "a".
  EXPECT_FLOAT_EQ(mixed.lines[0].height, 24);
  EXPECT_FLOAT_EQ(mixed.lines[1].height, 12);
  EXPECT_FLOAT_EQ(mixed.lines[0].runs[1].x, 5.5f);

  TextLayoutSettings truncate;
  truncate.truncate = true;
  // Two lines end at 24 and fit into 25; the third would end at 36 and is dropped whole.
  EXPECT_EQ(Lines(Lay("a\nb\nc", 100, 25, truncate)), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Lay("a\nb\nc", 100, 25, truncate).height, 36);  // the full height before truncation
}

TEST(TextLayout, WithoutWrappingOneLinePerBreak) {
  TextLayoutSettings noWrap;
  // The text is 6 * 5.5 + 2 * 3 = 39 wide and runs past the width of 10 on a single line.
  noWrap.wrap = false;
  EXPECT_EQ(Lines(Lay("aa bb cc", 10, 0, noWrap)), std::vector<std::string>{"aa bb cc"});
}

}  // namespace
