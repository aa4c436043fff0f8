/*
 * Computes one break flag per byte of a UTF-8 text, first from ICU's line iterator and then with
 * changes for the language. The flag that counts for a character sits on its last byte; its
 * earlier bytes are marked as inside. The tailoring only turns allowed breaks into forbidden ones,
 * so mandatory breaks survive it and no break is added.
 */
#include "Engine/UI/LineBreaks.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "Engine/UI/BreakIterators.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

namespace {

int LineClass(char32_t c) { return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK); }

bool IsHangul(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HANGUL;
}

// Hangul syllables have line-break classes of their own, so they do not count as letters here.
bool IsLetterOrDigit(char32_t c) {
  const int lb = LineClass(c);
  return lb == U_LB_ALPHABETIC || lb == U_LB_HEBREW_LETTER || lb == U_LB_NUMERIC;
}

bool IsClosing(char32_t c) {
  const int lb = LineClass(c);
  return lb == U_LB_CLOSE_PUNCTUATION || lb == U_LB_CLOSE_PARENTHESIS;
}

// Combining marks and joiners take the class of the character they follow.
bool IsAttached(char32_t c) {
  const int lb = LineClass(c);
  return lb == U_LB_COMBINING_MARK || lb == U_LB_ZWJ;
}

}  // namespace

bool CannotStartLine(char32_t c) {
  switch (LineClass(c)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    // Small kana and the prolonged sound mark have this class.
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_INSEPARABLE:
      return true;
    default:
      return false;
  }
}

// The order of the pair matters for punctuation: a closing bracket before Hangul is held together,
// while Hangul before a bracket is left to ICU.
const char* TailoringRule(char32_t before, char32_t after, SystemLanguage language) {
  if (language != SystemLanguage::Korean) return nullptr;
  const bool hangulBefore = IsHangul(before), hangulAfter = IsHangul(after);
  if (hangulBefore && hangulAfter) return "ko: no break between Hangul";
  if ((hangulBefore && IsLetterOrDigit(after)) || (IsLetterOrDigit(before) && hangulAfter))
    return "ko: no break between Hangul and a letter or digit";
  if (IsClosing(before) && hangulAfter) return "ko: no break between closing punctuation and Hangul";
  return nullptr;
}

std::vector<char> UntailoredLineBreaks(std::string_view utf8, SystemLanguage language) {
  std::vector<char> breaks(utf8.size(), kBreakNone);
  if (utf8.empty()) return breaks;
  for (size_t i = 0; i < utf8.size();) {
    // A three-byte character gets kBreakInside on its first two bytes; the third keeps kBreakNone
    // until the walk below finds a boundary there.
    const size_t from = i;
    Utf8::Next(utf8, i);
    for (size_t k = from; k + 1 < i; ++k) breaks[k] = kBreakInside;
  }
  // `end` is the offset just past a boundary, so the flag belongs to the byte before it.
  WalkBoundaries(BreakIteratorFor(BreakKind::Line, language), utf8, [&](size_t end, int32_t rule) {
    breaks[end - 1] = rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT ? kBreakMust : kBreakAllowed;
  });
  // The end of the text is not a break inside it.
  breaks.back() = kBreakAllowed;
  return breaks;
}

bool KeepsDictionaryWords(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Chinese:
    case SystemLanguage::Japanese:
      return true;
    default:
      return false;
  }
}

std::vector<char> LineBreaks(std::string_view utf8, SystemLanguage language) {
  std::vector<char> breaks = UntailoredLineBreaks(utf8, language);
  if (KeepsDictionaryWords(language)) {
    // Chinese and Japanese words stay whole: a line breaks between them.
    for (const TextSpan& word : WordSpans(utf8, language))
      for (size_t i = word.begin; i + 1 < word.end; ++i)
        if (breaks[i] == kBreakAllowed) breaks[i] = kBreakNone;
    return breaks;
  }
  if (language != SystemLanguage::Korean) return breaks;
  // The last character that is not a combining mark or joiner; baseEnd stays 0 until there is one.
  char32_t base = 0;
  size_t baseEnd = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t from = i;
    const char32_t c = Utf8::Next(utf8, i);
    if (from > 0 && breaks[from - 1] == kBreakAllowed && baseEnd > 0 && TailoringRule(base, c, language))
      breaks[from - 1] = kBreakNone;
    // A mark between two Hangul syllables leaves the first as base, so the pair still matches. A
    // mark with nothing before it serves as the base itself.
    if (!IsAttached(c) || baseEnd == 0) {
      base = c;
      baseEnd = i;
    }
  }
  return breaks;
}

}  // namespace Engine
