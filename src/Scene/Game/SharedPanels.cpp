#include "Scene/Game/SharedPanels.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scene/Game/PageFit.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PanelName.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

constexpr float kBoxHeight = 900;

// The buttons' row at the bottom of a panel box.
Rect ButtonSlot(int index, int count) {
  const float inner = Theme::kPanelWidth - 4 * Theme::kPadding;
  const float width = (inner - (count - 1) * Theme::kGap) / count;
  return {2 * Theme::kPadding + index * (width + Theme::kGap), kBoxHeight - 2 * Theme::kPadding - Theme::kButtonHeight,
          width, Theme::kButtonHeight};
}

void BuildMessagePanel(GameBuild& build) {
  PanelFrame f = BuildPanelFrame(build.scene, PanelName::MessagePanel, *build.panels, kBoxHeight);
  TextButton(build.scene, "btnOK", *f.box, ButtonSlot(0, 1), "ui_ok");
}

void BuildCheckPanel(GameBuild& build) {
  PanelFrame f = BuildPanelFrame(build.scene, PanelName::CheckPanel, *build.panels, kBoxHeight);
  TextButton(build.scene, "btnCancel", *f.box, ButtonSlot(0, 2), "ui_cancel", Theme::kButtonQuiet);
  TextButton(build.scene, "btnOK", *f.box, ButtonSlot(1, 2), "ui_ok");
}

}  // namespace

void BuildSharedPanels(GameBuild& build) {
  GameObject& root = build.scene.CreateUIObject("Panels");
  root.AddComponent<Canvas>().SetSortOrder(Theme::kOrderPanels);
  root.AddComponent<CanvasScaler>().SetReferenceResolution({Theme::kWidth, Theme::kHeight});
  root.AddComponent<PageFit>();
  build.panels = &root;
  BuildMessagePanel(build);
  BuildCheckPanel(build);
}

}  // namespace Tolvane::Game
