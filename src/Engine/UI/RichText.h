#pragma once
// Rich-text tags in a text, turned into runs of one style each.
//
//   <color=#RRGGBBAA>...</color>   <color=#RRGGBB>...</color> (alpha FF)
//   <size=N>...</size>             <b>...</b>   <i>...</i>
//
// Tags nest. A run's colour is the tag's colour with its alpha multiplied by
// the text's own alpha (so fading a text fades its coloured parts too).
// Anything that is not one of these tags, a closing tag that does not match
// the innermost open one, and an unclosed '<' stay in the text as written.
// "\r\n" counts as one line break; a lone '\r' is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

struct TextRun {
  std::string text;  // may contain '\n'
  Color color;
  float fontSize = 14;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// With richText false the whole text is one run (line breaks still mended).
std::vector<TextRun> ParseRichText(std::string_view text, Color color, float fontSize, bool richText = true);
// The text without the tags that ParseRichText understands.
std::string StripRichText(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA" (the '#' optional), upper or lower case.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace Engine
