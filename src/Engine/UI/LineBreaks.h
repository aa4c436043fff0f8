#pragma once
// Where a line of text may break, by the Unicode line-breaking algorithm
// (libunibreak): no line starts with a closing bracket, a full stop, a comma
// or a small kana, CJK breaks between ideographs, and Korean (tailored, as
// Korean is set) breaks between words only, never between two Hangul
// syllables of one word.
#include <string_view>
#include <vector>

#include "Engine/Core/Application.h"

namespace Engine {

inline constexpr char kBreakMust = 0;     // a mandatory break after this byte
inline constexpr char kBreakAllowed = 1;  // a line may break after this byte
inline constexpr char kBreakNone = 2;     // no break after this byte
inline constexpr char kBreakInside = 3;   // inside a multi-byte character

// One entry per byte of `utf8`: what may follow that byte. Invalid UTF-8 is
// passed through as the library reads it.
std::vector<char> LineBreaks(std::string_view utf8, SystemLanguage language);

// Closing punctuation, full stops, commas, small kana and the like: a line
// never starts with one (also where a long word is broken between characters).
bool CannotStartLine(char32_t c);

}  // namespace Engine
