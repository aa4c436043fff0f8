#pragma once
// The names of the shared panels that any screen opens by name.

namespace Tolvane::PanelName {

// A message with one confirm button.
inline constexpr const char* MessagePanel = "MessagePanel";
// A question with confirm and cancel buttons.
inline constexpr const char* CheckPanel = "CheckPanel";

}  // namespace Tolvane::PanelName
