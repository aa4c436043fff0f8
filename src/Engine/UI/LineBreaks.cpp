#include "Engine/UI/LineBreaks.h"

#include <linebreak.h>

#include <mutex>

#include "Engine/UI/Utf8.h"

namespace Engine {

namespace {

const char* LanguageTag(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Chinese:
      return "zh";
    case SystemLanguage::Japanese:
      return "ja";
    case SystemLanguage::Korean:
      return "ko";
    case SystemLanguage::Portuguese:
      return "pt";
    case SystemLanguage::Indonesian:
      return "id";
    default:
      return "en";
  }
}

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// Small kana and the prolonged sound mark (class CJ), which the library
// treats as ideographs: Japanese keeps them off the start of a line.
bool IsSmallKana(char32_t c) {
  switch (c) {
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x3095:
    case 0x3096:
    case 0x30A1:
    case 0x30A3:
    case 0x30A5:
    case 0x30A7:
    case 0x30A9:
    case 0x30C3:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0x30EE:
    case 0x30F5:
    case 0x30F6:
    case 0x30FC:
      return true;
    default:
      return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
  }
}

}  // namespace

bool CannotStartLine(char32_t c) {
  if (IsSmallKana(c)) return true;
  switch (c) {
    case U',':
    case U'.':
    case U';':
    case U':':
    case U'!':
    case U'?':
    case U')':
    case U']':
    case U'}':
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF09:
    case 0xFF3D:
    case 0xFF5D:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x3015:
    case 0x3009:
    case 0x300B:
    case 0x3017:
    case 0x3019:
    case 0x301B:
    case 0x30FB:
    case 0x2026:
    case 0x3005:
    case 0x309D:
    case 0x309E:
    case 0x30FD:
    case 0x30FE:
      return true;
    default:
      return false;
  }
}

std::vector<char> LineBreaks(std::string_view utf8, SystemLanguage language) {
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
  std::vector<char> breaks(utf8.size(), kBreakNone);
  if (utf8.empty()) return breaks;
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(), LanguageTag(language), breaks.data());
  // Korean keeps its words whole: no break between two Hangul characters.
  char32_t previous = 0;
  size_t previousEnd = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t from = i;
    const char32_t c = Utf8::Next(utf8, i);
    if (from > 0 && breaks[previousEnd - 1] == kBreakAllowed && ((IsHangul(previous) && IsHangul(c)) || IsSmallKana(c)))
      breaks[previousEnd - 1] = kBreakNone;
    previous = c;
    previousEnd = i;
  }
  // The end of the text is not a break inside it.
  if (breaks.back() == kBreakMust) breaks.back() = kBreakAllowed;
  return breaks;
}

}  // namespace Engine
