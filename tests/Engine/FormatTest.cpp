/*
 * Checks the formatter against fixed texts: composite placeholders with width, alignment and
 * numeric formats, then inputs that must raise FormatError, then the two float-to-text functions
 * on their own.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

using Engine::Format;
using Engine::FormatError;

TEST(Format, PlaceholdersAndItems) {
  struct Case {
    std::string format;
    std::vector<Engine::FormatArg> args;
    std::string expected;
  };
  // Doubled braces stand for literal ones, a positive width aligns right and a negative one left.
  // The F1 case pins rounding of a tie: 0.25 becomes 0.3, not 0.2.
  const std::vector<Case> cases = {
      {"{0} Lv{1}", {"Haste", 2}, "Haste Lv2"},
      {"{0:00}:{1:00}", {5, 7}, "05:07"},
      {"{0:X2}{1:X2}{2:X2}{3:X2}", {255, 0, 10, 128}, "FF000A80"},
      {"{{{0}}}", {1}, "{1}"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0:D3}", {7}, "007"},
      {"{0:F1}", {0.25}, "0.3"},
      {"{0:F2}", {2}, "2.00"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:0.0#}", {2.5f}, "2.5"},
      {"{0,4}|{1,-3}|", {12, "a"}, "  12|a  |"},
      {"{0}", {0.05f * 99}, "4.95"},
      {"{0}", {true}, "True"},
      {"{0}", {1e7f}, "1E+07"},
      {"{0}", {0.1}, "0.1"},
      {"{0}", {-3}, "-3"},
      {"{0:00}", {-5}, "-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(Engine::FormatString(c.format, c.args), c.expected) << c.format;
}

TEST(Format, MalformedOrMissingArgumentRaises) {
  for (const char* bad : {"{", "{0", "}", "{a}", "{}", "{0,x}", "{0:Q}x{"}) {
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
  }
  // An index beyond the arguments given raises the same error as broken syntax.
  EXPECT_THROW(Format("{0} {1}", 1), FormatError);
  EXPECT_THROW(Format("{0}"), FormatError);
}

TEST(Format, FloatTexts) {
  EXPECT_EQ(Engine::FloatText(0.05f), "0.05");
  EXPECT_EQ(Engine::FloatText(12.5f), "12.5");
  EXPECT_EQ(Engine::FloatText(100.0f), "100");
  // Seven significant digits are kept, which also hides float noise: 0.05f gives 0.05.
  EXPECT_EQ(Engine::FloatText(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(Engine::FloatText(0.00001f), "1E-05");
  EXPECT_EQ(Engine::FloatRoundTrip(0.05f), "0.05");
  EXPECT_EQ(Engine::FloatRoundTrip(1.0f), "1");
}
