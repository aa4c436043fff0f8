#pragma once
// Where a line of text may break, by ICU's line break iterator for the
// language (Unicode's line-breaking algorithm), with the project's tailoring
// on top:
// - Japanese and Chinese take ICU's strict rules: no line starts with a small
//   kana, a prolonged sound mark, an iteration mark or closing punctuation;
//   and their words stay whole (a line breaks between the words ICU's word
//   iterator finds with its dictionary, "丈夫" and "ダメージ" never apart).
//   A word longer than the line is still broken by the layout.
// - Korean breaks between words only: never between two Hangul syllables,
//   between Hangul and a Latin letter or digit beside it, or after closing
//   punctuation that a Hangul syllable follows (the particle after "[...]").
// Any bytes are safe: ill-formed UTF-8 reads as U+FFFD.
#include <string_view>
#include <vector>

#include "Engine/Core/Application.h"

namespace Engine {

inline constexpr char kBreakMust = 0;     // a mandatory break after this byte
inline constexpr char kBreakAllowed = 1;  // a line may break after this byte
inline constexpr char kBreakNone = 2;     // no break after this byte
inline constexpr char kBreakInside = 3;   // inside a multi-byte character

// One entry per byte of `utf8`: what may follow that byte. The last byte is
// always kBreakAllowed (the end of the text is not a break inside it).
std::vector<char> LineBreaks(std::string_view utf8, SystemLanguage language);

// The same without the tailoring: ICU's rules for the language alone, kept
// apart so that the conformance test can tell the tailoring's changes from
// the library's.
std::vector<char> UntailoredLineBreaks(std::string_view utf8, SystemLanguage language);

// Closing punctuation, full stops, commas, small kana and the like: a line
// never starts with one (also where a long word is broken between characters).
bool CannotStartLine(char32_t c);

// The tailoring rule that keeps the break between `before` and `after` out in
// `language`, or nullptr when none does. Combining marks are looked through:
// `before` is the last base character.
const char* TailoringRule(char32_t before, char32_t after, SystemLanguage language);
// Whether the language keeps its dictionary words whole (Chinese, Japanese).
bool KeepsDictionaryWords(SystemLanguage language);

}  // namespace Engine
