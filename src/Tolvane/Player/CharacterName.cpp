#include "Tolvane/Player/CharacterName.h"

#include <vector>

#include "Engine/UI/Utf8.h"

namespace Tolvane {

namespace {

// Decodes strictly: false on any malformed, overlong or surrogate sequence.
bool Decode(std::string_view text, std::vector<char32_t>& out) {
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    const size_t length = Engine::Utf8::WellFormed(text, i, c);
    if (length == 0) return false;
    out.push_back(c);
    i += length;
  }
  return true;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
         c == 0x205F || c == 0xFEFF || c == U'\n' || c == U'\r';
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

}  // namespace

NameCheck CheckCharacterName(std::string_view typed) {
  NameCheck check;
  std::vector<char32_t> cps;
  if (!Decode(typed, cps)) {
    check.reasonKey = "login_name_control";
    return check;
  }
  size_t begin = 0, end = cps.size();
  while (begin < end && IsSpace(cps[begin])) ++begin;
  while (end > begin && IsSpace(cps[end - 1])) --end;
  if (begin == end) {
    check.reasonKey = "login_name_empty";
    return check;
  }
  for (size_t i = begin; i < end; ++i)
    if (IsControl(cps[i])) {
      check.reasonKey = "login_name_control";
      return check;
    }
  if (end - begin > static_cast<size_t>(kNameLengthMax)) {
    check.reasonKey = "login_name_long";
    check.reasonArg = kNameLengthMax;
    return check;
  }
  // The trimmed bytes: every code point was decoded, so re-encode the slice.
  std::string name;
  for (size_t i = begin; i < end; ++i) {
    const char32_t c = cps[i];
    if (c < 0x80) {
      name += static_cast<char>(c);
    } else if (c < 0x800) {
      name += static_cast<char>(0xC0 | (c >> 6));
      name += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      name += static_cast<char>(0xE0 | (c >> 12));
      name += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      name += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      name += static_cast<char>(0xF0 | (c >> 18));
      name += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      name += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      name += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  check.ok = true;
  check.name = std::move(name);
  return check;
}

}  // namespace Tolvane
