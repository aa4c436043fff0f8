#pragma once
// PanelData: what one opening of a panel shows and what its buttons do. The
// caller makes one per opening; an absent text means the panel's default.
//
//   Vexlo::VxPanel::OpenPanel({.panelName = "CheckPanel", .content = "Sell?",
//                              .okEvent = [] { ... }, .txtSoundOk = "Pay"});
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/UI/TextAnchor.h"

namespace Vexlo {

struct PanelData {
  // The panel to open; absent or empty: the panel's own object name.
  std::optional<std::string> panelName{};
  // Absent: the text the title widget had when the panel was created.
  std::optional<std::string> title{};
  // Absent: the text the body widget had when the panel was created.
  std::optional<std::string> content{};
  std::function<void()> okEvent{};              // after the confirm button closed the panel
  std::function<void()> cancelEvent{};          // after the cancel (or background) button closed it
  std::function<void()> closeEvent{};           // whenever the panel closes
  std::optional<std::string> txtOk{};           // confirm label; absent: the remembered default
  std::optional<std::string> txtCancel{};       // cancel label (check panels)
  std::optional<std::string> txtSoundOk{};      // sound raised on confirm
  std::optional<std::string> txtSoundCancel{};  // sound raised on cancel
  // The body's alignment, used only by panels whose isScriptCtrlTextAnchor is set.
  Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
};

using PanelDataPtr = std::shared_ptr<PanelData>;

// Turns a text (or a text key) into the text shown.
using FormatText = std::function<std::string(const std::string& text)>;

}  // namespace Vexlo
