#include "Vexlo/Stageworks/Language/KoreanParticles.h"

#include <cctype>

#include "Engine/Core/Error.h"
#include "Engine/UI/Utf8.h"

namespace Vexlo {

namespace {

bool IsLatin(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// Digits as they are read: 영 일 이 삼 사 오 육 칠 팔 구 (and 십, 백, 천, 만
// for a trailing zero of a longer number, all ending in a consonant).
FinalSound DigitSound(char32_t d) {
  switch (d) {
    case U'1':
    case U'7':
    case U'8':
      return FinalSound::Rieul;
    case U'0':
    case U'3':
    case U'6':
      return FinalSound::Consonant;
    default:
      return FinalSound::Vowel;
  }
}

// A lone letter by its name (엘, 엠, 엔, 알); the end of a longer word as it
// is usually written in Hangul (-l 일, -m 음, -n 은, -ng 응; other final
// consonants take a vowel: "Mark" 마크).
FinalSound LatinSound(std::string_view word) {
  const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(word.back())));
  if (word.size() == 1) {
    if (last == 'l' || last == 'r') return FinalSound::Rieul;
    if (last == 'm' || last == 'n') return FinalSound::Consonant;
    return FinalSound::Vowel;
  }
  if (last == 'l') return FinalSound::Rieul;
  if (last == 'm' || last == 'n' || last == 'g') {
    if (last != 'g') return FinalSound::Consonant;
    const char before = static_cast<char>(std::tolower(static_cast<unsigned char>(word[word.size() - 2])));
    return before == 'n' ? FinalSound::Consonant : FinalSound::Vowel;
  }
  return FinalSound::Vowel;
}

// Characters after a word that are not read: closing brackets, quotes,
// punctuation and spaces.
bool IsSilentTail(char32_t c) {
  switch (c) {
    case U']':
    case U')':
    case U'}':
    case U'"':
    case U'\'':
    case U'.':
    case U'!':
    case U'?':
    case U' ':
    case 0x300D:  // 」
    case 0x300F:  // 』
    case 0x3011:  // 】
    case 0x201D:  // ”
    case 0x2019:  // ’
    case 0xFF09:  // ）
      return true;
    default:
      return false;
  }
}

struct Pair {
  std::string_view written;     // as the text names it
  std::string_view afterSound;  // after a final consonant
  std::string_view afterVowel;  // after a vowel
  bool rieulAsVowel;            // (으)로: ㄹ takes the vowel form
};

constexpr Pair kPairs[] = {
    {"(으)로", "으로", "로", true}, {"을(를)", "을", "를", false}, {"를(을)", "을", "를", false},
    {"이(가)", "이", "가", false},  {"가(이)", "이", "가", false}, {"은(는)", "은", "는", false},
    {"는(은)", "은", "는", false},  {"과(와)", "과", "와", false}, {"와(과)", "과", "와", false},
};

}  // namespace

FinalSound LastSyllableSound(std::string_view text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) points.push_back(Engine::Utf8::Next(text, i));
  size_t end = points.size();
  while (end > 0 && IsSilentTail(points[end - 1])) --end;
  if (end == 0) return FinalSound::Unknown;
  const char32_t last = points[end - 1];
  if (IsSyllable(last)) {
    const int final = static_cast<int>((last - 0xAC00) % 28);
    return final == 0 ? FinalSound::Vowel : final == 8 ? FinalSound::Rieul : FinalSound::Consonant;
  }
  if (IsDigit(last)) return DigitSound(last);
  if (IsLatin(last)) {
    size_t begin = end;
    while (begin > 0 && IsLatin(points[begin - 1])) --begin;
    std::string word;
    for (size_t i = begin; i < end; ++i) word += static_cast<char>(points[i]);
    return LatinSound(word);
  }
  return FinalSound::Unknown;
}

std::string ResolveKoreanParticles(std::string_view format, const std::vector<Engine::FormatArg>& args) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.append(format.substr(i, 2));
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view placeholder = format.substr(i, close - i + 1);
    out.append(placeholder);
    i = close + 1;
    std::string filled;
    try {
      filled = Engine::FormatString(placeholder, args);
    } catch (const Engine::FormatError&) {
      continue;  // the whole format's error is told where it is filled
    }
    // Brackets and quotes the format closes around the placeholder.
    size_t at = i;
    while (at < format.size() && (format[at] == ']' || format[at] == ')' || format[at] == '"')) ++at;
    for (const Pair& pair : kPairs) {
      if (format.substr(at, pair.written.size()) != pair.written) continue;
      const FinalSound sound = LastSyllableSound(filled);
      if (sound == FinalSound::Unknown) break;
      const bool consonant = sound == FinalSound::Consonant || (sound == FinalSound::Rieul && !pair.rieulAsVowel);
      out.append(format.substr(i, at - i));
      out.append(consonant ? pair.afterSound : pair.afterVowel);
      i = at + pair.written.size();
      break;
    }
  }
  return out;
}

}  // namespace Vexlo
