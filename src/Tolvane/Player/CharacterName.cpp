#include "Tolvane/Player/CharacterName.h"

#include <unicode/uchar.h>

#include <cstdio>
#include <vector>

#include "Engine/UI/Text.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/Utf8.h"

namespace Tolvane {

namespace {

struct Point {
  char32_t c;
  size_t begin, end;  // bytes
};

// Decodes strictly: false on any malformed, overlong or surrogate sequence.
bool Decode(std::string_view text, std::vector<Point>& out) {
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    const size_t length = Engine::Utf8::WellFormed(text, i, c);
    if (length == 0) return false;
    out.push_back({c, i, i + length});
    i += length;
  }
  return true;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
         c == 0x205F || c == 0xFEFF || c == U'\n' || c == U'\r';
}

// Controls, format characters (bidi controls, joiners, tags, soft hyphen)
// and line or paragraph separators: they change how the text around them is
// drawn or read, not what it says.
bool IsControlOrFormat(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SURROGATE:
      return true;
    default:
      return false;
  }
}

// Private use and unassigned points have no agreed glyph; variation
// selectors need none (they choose among a base's forms, or nothing).
bool HasNoGlyph(char32_t c) {
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED;
}
bool NeedsNoGlyph(char32_t c) { return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || c == U' '; }

std::string CodeName(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

}  // namespace

NameCheck CheckCharacterName(std::string_view typed, const Engine::FontMetrics& fonts) {
  NameCheck check;
  std::vector<Point> points;
  if (!Decode(typed, points)) {
    check.reasonKey = "login_name_control";
    return check;
  }
  size_t begin = 0, end = points.size();
  while (begin < end && IsSpace(points[begin].c)) ++begin;
  while (end > begin && IsSpace(points[end - 1].c)) --end;
  if (begin == end) {
    check.reasonKey = "login_name_empty";
    return check;
  }
  for (size_t i = begin; i < end; ++i)
    if (IsControlOrFormat(points[i].c)) {
      check.reasonKey = "login_name_control";
      return check;
    }
  const Engine::SystemLanguage language = Engine::Text::Language();
  for (size_t i = begin; i < end; ++i) {
    const char32_t c = points[i].c;
    if (NeedsNoGlyph(c)) continue;
    if (HasNoGlyph(c) || !fonts.Draws(c, language)) {
      check.reasonKey = "login_name_undrawable";
      check.reasonText = CodeName(c);
      return check;
    }
  }
  std::string name(typed.substr(points[begin].begin, points[end - 1].end - points[begin].begin));
  const std::vector<size_t> ends = Engine::GraphemeEnds(name);
  if (ends.size() > static_cast<size_t>(kNameLengthMax)) {
    check.reasonKey = "login_name_long";
    check.reasonArg = kNameLengthMax;
    return check;
  }
  // One character may carry a few marks or joined emoji, not thousands: a
  // name stays a name's size in the save and on every screen.
  size_t start = 0;
  for (const size_t end : ends) {
    if (Engine::Utf8::Length(std::string_view(name).substr(start, end - start)) > kClusterPointsMax) {
      check.reasonKey = "login_name_marks";
      return check;
    }
    start = end;
  }
  check.ok = true;
  check.name = std::move(name);
  return check;
}

}  // namespace Tolvane
