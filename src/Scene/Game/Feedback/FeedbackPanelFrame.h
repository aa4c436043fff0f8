#pragma once
// What the feedback panels (a reward, a walk's result) share: a panel frame
// whose message stands between the title and the panel's own pieces, the
// panel wired to the frame's title, message and dimmed background, and one
// OK button along the bottom of the box.
#include <string>

#include "Engine/Core/RectTransform.h"
#include "Scene/Game/Widgets.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"

namespace Tolvane::Game {

// The box's inner width and left edge for the panel's own pieces.
inline constexpr float kFeedbackInner = Theme::kPanelWidth - 4 * Theme::kPadding;
inline constexpr float kFeedbackLeft = 2 * Theme::kPadding;

// The frame under `parent`, its message ending where the panel's own pieces
// start (`piecesTop`, from the top of the box).
PanelFrame BuildFeedbackFrame(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                              float boxHeight, float piecesTop);

// Adds the panel on the frame's root, wired to its title, message and
// background.
template <typename Panel>
Panel& AddFeedbackPanel(const PanelFrame& frame) {
  auto& panel = frame.root->AddComponent<Panel>();
  panel.txtTitle = frame.title;
  panel.txtContent = frame.content;
  panel.btnBackground = frame.background;
  return panel;
}

// The OK button across the bottom of the box, wired as the panel's OK. Made
// after the panel's own pieces, so that it comes last in their order.
Engine::Button& AddFeedbackOK(Engine::Scene& scene, Vexlo::VxPanel& panel, const PanelFrame& frame, float boxHeight);

}  // namespace Tolvane::Game
