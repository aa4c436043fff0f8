#pragma once
// The language keys that the game's code and screens read by name, with the
// number of arguments each use formats into the text (0: the text is shown as
// written, without formatting).
#include <span>
#include <string_view>

namespace Tolvane::DataCheck {

struct UiTextKey {
  std::string_view key;
  int args;
  std::string_view use;  // where the text shows, and what its arguments are
};

std::span<const UiTextKey> UiTextKeys();
// Nothing when the key is not one of them.
const UiTextKey* FindUiTextKey(std::string_view key);

}  // namespace Tolvane::DataCheck
