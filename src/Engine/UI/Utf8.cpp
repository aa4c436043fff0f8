/*
 * Decodes UTF-8 by taking the sequence length from the lead byte and folding in six bits per
 * continuation byte. Next moves an offset held by the caller, and Length and Prefix loop over it,
 * so both count a bad byte as one code point. WellFormed decodes separately and adds range checks,
 * while PopBack works backward from the end without decoding.
 */
#include "Engine/UI/Utf8.h"

namespace Engine::Utf8 {

// `at` must be below text.size(), since the first byte is read unchecked.
char32_t Next(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(at);
  int extra = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++at;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    ++at;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    // A broken or cut-off sequence skips its lead byte only, so the bytes after it are read again
    // on their own.
    if (at + i >= text.size() || (byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    // For E4 BD A0, c goes from 0x4 to 0x13D to 0x4F60.
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  at += static_cast<size_t>(extra) + 1;
  return c;
}

// `point` may be written even when the result is 0, so use it only after a nonzero return.
size_t WellFormed(std::string_view text, size_t at, char32_t& point) {
  const auto c = static_cast<unsigned char>(text[at]);
  size_t extra;
  if (c < 0x80) {
    point = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    point = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    point = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    point = c & 0x07;
  } else {
    return 0;
  }
  if (at + extra >= text.size()) return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const auto d = static_cast<unsigned char>(text[at + k]);
    if ((d & 0xC0) != 0x80) return 0;
    point = (point << 6) | (d & 0x3F);
  }
  // Indexed by the number of continuation bytes: C0 80 decodes to 0, which is below 0x80, and is
  // refused.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (point < kLeast[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return extra + 1;
}

size_t Length(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size();) {
    Next(text, i);
    ++n;
  }
  return n;
}

void PopBack(std::string& text) {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  // Step back over continuation bytes, at most three.
  for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++k) --i;
  text.erase(i);
}

std::string Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) Next(text, i);
  return std::string(text.substr(0, i));
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace Engine::Utf8
