/*
 * Cuts UTF-8 text at the cluster and word boundaries reported by WalkBoundaries. Counting, taking
 * a prefix and removing the last cluster work from the list GraphemeEnds returns, so they agree on
 * what one character is.
 */
#include "Engine/UI/TextBoundaries.h"

#include "Engine/UI/BreakIterators.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

std::vector<size_t> GraphemeEnds(std::string_view utf8) {
  std::vector<size_t> ends;
  if (utf8.empty()) return ends;
  if (!WalkBoundaries(BreakIteratorFor(BreakKind::Character, SystemLanguage::English), utf8,
                      [&](size_t end, int32_t) { ends.push_back(end); })) {
    // Without ICU: code points, still a safe cut for the layout.
    ends.clear();
    for (size_t i = 0; i < utf8.size();) {
      Utf8::Next(utf8, i);
      ends.push_back(i);
    }
  }
  // Callers rely on the last offset being the text's size, so it is added when the walk did not
  // report it.
  if (ends.empty() || ends.back() != utf8.size()) ends.push_back(utf8.size());
  return ends;
}

size_t GraphemeCount(std::string_view utf8) { return GraphemeEnds(utf8).size(); }

std::string GraphemePrefix(std::string_view utf8, size_t count) {
  if (count == 0) return {};
  const std::vector<size_t> ends = GraphemeEnds(utf8);
  if (count >= ends.size()) return std::string(utf8);
  return std::string(utf8.substr(0, ends[count - 1]));
}

void PopBackGrapheme(std::string& utf8) {
  const std::vector<size_t> ends = GraphemeEnds(utf8);
  // Cutting at the second-last end drops one cluster: ends 1, 3 and 7 leave 3 bytes.
  utf8.resize(ends.size() >= 2 ? ends[ends.size() - 2] : 0);
}

std::vector<TextSpan> WordSpans(std::string_view utf8, SystemLanguage language) {
  std::vector<TextSpan> words;
  size_t start = 0;
  WalkBoundaries(BreakIteratorFor(BreakKind::Word, language), utf8, [&](size_t end, int32_t rule) {
    // ICU's rule values below UBRK_WORD_NUMBER mark spaces and punctuation; start still has to
    // move past them.
    if (rule >= UBRK_WORD_NUMBER) words.push_back({start, end});
    start = end;
  });
  return words;
}

}  // namespace Engine
