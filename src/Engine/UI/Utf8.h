#pragma once
// UTF-8 walking for text layout and editing. Invalid bytes read as U+FFFD, one
// byte each, so no input stops the walk. WellFormed is the strict reading for
// checks of stored and typed text.
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// The code point starting at `at`; `at` moves past it.
char32_t Next(std::string_view text, size_t& at);
size_t Length(std::string_view text);  // code points
// Removes the last code point; nothing for an empty text.
void PopBack(std::string& text);
// The first `count` code points.
std::string Prefix(std::string_view text, size_t count);
// East Asian wide characters (CJK, kana, Hangul, full-width forms): a line may
// break before or after each of them.
bool IsWide(char32_t c);
// The length of the well-formed sequence at text[at], its code point in
// `point`; 0 for a byte that starts none (a stray continuation, an overlong
// form, a surrogate, a point past U+10FFFF, a cut-off sequence).
size_t WellFormed(std::string_view text, size_t at, char32_t& point);

}  // namespace Engine::Utf8
