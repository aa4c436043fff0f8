#pragma once
// UTF-8 walking for text layout and editing. Invalid bytes read as U+FFFD, one
// byte each, so no input stops the walk.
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

}  // namespace Engine::Utf8
