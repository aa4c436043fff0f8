/*
 * Lays out what the feedback panels share: the frame, with its message cut to the space above the
 * panel's own pieces, and the OK button at the bottom.
 */
#include "Scene/Game/Feedback/FeedbackPanelFrame.h"

namespace Tolvane::Game {

using namespace Engine;

PanelFrame BuildFeedbackFrame(Scene& scene, const std::string& name, GameObject& parent, float boxHeight,
                              float piecesTop) {
  PanelFrame f = BuildPanelFrame(scene, name, parent, boxHeight);
  // With pieces at 330 the message is 330 - 160 = 170 high, less one padding.
  f.content->rectTransform()->SetSizeDelta({kFeedbackInner, piecesTop - 160 - Theme::kPadding});
  return f;
}

Button& AddFeedbackOK(Scene& scene, Vexlo::VxPanel& panel, const PanelFrame& frame, float boxHeight) {
  Button& ok = TextButton(
      scene, "btnOK", *frame.box,
      {kFeedbackLeft, boxHeight - 2 * Theme::kPadding - Theme::kButtonHeight, kFeedbackInner, Theme::kButtonHeight},
      "ui_ok");
  panel.btnOK = &ok;
  return ok;
}

}  // namespace Tolvane::Game
