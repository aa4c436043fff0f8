#pragma once
// The rule for the character's name, counted as a player sees it: trimmed of
// spaces at both ends, then 1 to 16 characters (grapheme clusters: a flag or
// a letter with its accents is one), well-formed UTF-8, no control or format
// characters (bidi overrides and isolates, joiners, soft hyphens), no private
// use or unassigned code points, nothing the font stack cannot draw, and no
// character of more than ten code points (marks by the thousand). A
// refusal carries the language key (and argument) of its reason.
#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/UI/FontMetrics.h"

namespace Tolvane {

struct NameCheck {
  bool ok = false;
  std::string name;        // the trimmed name when ok
  std::string reasonKey;   // when refused: "login_name_empty", "login_name_long", "login_name_control",
                           // "login_name_undrawable"
  int reasonArg = 0;       // for "login_name_long": the longest length
  std::string reasonText;  // for "login_name_undrawable": the character as "U+1F1E7"
};

inline constexpr int kNameLengthMax = 16;
// Code points one character may hold: a family emoji of seven, a letter with
// a few accents; more is refused.
inline constexpr size_t kClusterPointsMax = 10;

// `fonts` says what can be drawn (the current metrics unless told).
NameCheck CheckCharacterName(std::string_view typed, const Engine::FontMetrics& fonts = Engine::FontMetrics::Current());

}  // namespace Tolvane
