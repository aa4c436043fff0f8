#pragma once
// The rule for the character's name: trimmed of spaces at both ends, then 1
// to 16 characters (code points), valid UTF-8, no control characters. A
// refusal carries the language key (and argument) of its reason.
#include <string>
#include <string_view>

namespace Tolvane {

struct NameCheck {
  bool ok = false;
  std::string name;       // the trimmed name when ok
  std::string reasonKey;  // when refused: "login_name_empty", "login_name_long", "login_name_control"
  int reasonArg = 0;      // for "login_name_long": the longest length
};

inline constexpr int kNameLengthMax = 16;

NameCheck CheckCharacterName(std::string_view typed);

}  // namespace Tolvane
