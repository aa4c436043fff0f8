// Rich-text tags into runs, and what is left as written.
#include <gtest/gtest.h>

#include "Engine/UI/RichText.h"

namespace {

using Engine::Color;
using Engine::ParseRichText;
using Engine::StripRichText;
using Engine::TextRun;

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

TEST(RichText, TagsBecomeRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Each run holds text, colour, size and a bold flag that is false when left out. A closing tag
  // returns to the enclosing value, so z is red again after the blue y. Six colour digits mean
  // full alpha; with eight, the last pair is the alpha, and 80 in hex is 128 of 255. A closing tag
  // that does not match the open one stays as text, while the open tag keeps its effect.
  const std::vector<Case> cases = {
      {"plain", {{"plain", kWhite, 20}}},
      {"<color=#FF0000FF>Lv2</color> sword", {{"Lv2", kRed, 20}, {" sword", kWhite, 20}}},
      {"<color=#00FF00>ok</color>", {{"ok", {0, 1, 0, 1}, 20}}},
      {"<color=#ff000080>half</color>", {{"half", {1, 0, 0, 128 / 255.0f}, 20}}},
      {"a<size=32>B<b>c</b></size>", {{"a", kWhite, 20}, {"B", kWhite, 32}, {"c", kWhite, 32, true}}},
      {"<color=#FF0000FF>x<color=#0000FFFF>y</color>z</color>",
       {{"x", kRed, 20}, {"y", {0, 0, 1, 1}, 20}, {"z", kRed, 20}}},
      {"line\r\nnext", {{"line\nnext", kWhite, 20}}},
      // Not tags: kept as written.
      {"1 < 2 > 0", {{"1 < 2 > 0", kWhite, 20}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", kWhite, 20}}},
      {"<size=0>x", {{"<size=0>x", kWhite, 20}}},
      {"</b>x", {{"</b>x", kWhite, 20}}},
      {"<b>x</i>", {{"x</i>", kWhite, 20, true}}},
      {"<color=#12345>x", {{"<color=#12345>x", kWhite, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseRichText(c.text, kWhite, 20), c.runs);
  }
}

TEST(RichText, TheTextAlphaFadesColouredRunsToo) {
  const auto runs = ParseRichText("<color=#FF0000FF>x</color>y", {1, 1, 1, 0.5f}, 10);
  ASSERT_EQ(runs.size(), 2u);
  // The tag's own alpha is 1, multiplied by the text's 0.5; without that, coloured words would
  // stay solid while the rest fades.
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(runs[1].color, (Color{1, 1, 1, 0.5f}));
}

TEST(RichText, OffKeepsTagsAndStripRemovesThem) {
  const auto runs = ParseRichText("<b>x</b>", kWhite, 10, false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
  // Only tags and the carriage return go; double spaces and the dollar sign must survive.
  EXPECT_EQ(StripRichText("<color=#FFFFFFFF>Sword  Lv1  $15</color>\r\n<size=3>+</size>"), "Sword  Lv1  $15\n+");
}

}  // namespace
