#pragma once
// Grapheme clusters (what a reader counts as one character: a flag, an emoji
// with its modifiers and joiners, a letter with its combining marks) and
// words, by ICU's break iterators. The name rule, the layout's character
// breaks, the editor's Backspace and the label fit all count with these.
// Any bytes are safe: ill-formed UTF-8 reads as U+FFFD, and a cluster never
// ends inside a UTF-8 sequence.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Application.h"

namespace Engine {

// The byte offsets where clusters end, ascending; the last is utf8.size().
// Empty for an empty text.
std::vector<size_t> GraphemeEnds(std::string_view utf8);
size_t GraphemeCount(std::string_view utf8);
// The first `count` clusters.
std::string GraphemePrefix(std::string_view utf8, size_t count);
// Removes the last cluster; nothing for an empty text.
void PopBackGrapheme(std::string& utf8);

struct TextSpan {
  size_t begin = 0, end = 0;  // bytes
  bool operator==(const TextSpan&) const = default;
};

// The words of the text as ICU's word iterator for the language finds them
// (letters, numbers, kana and ideographs; a dictionary splits Chinese and
// Japanese runs), without the spaces and punctuation between them.
std::vector<TextSpan> WordSpans(std::string_view utf8, SystemLanguage language);

}  // namespace Engine
