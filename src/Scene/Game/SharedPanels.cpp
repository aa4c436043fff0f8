#include "Scene/Game/SharedPanels.h"

#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PanelName.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"
#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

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

// A record without a title shows the notice title of the current language.
// The button captions follow the language by their keys, so the panels
// leave them alone (txtOK and txtCancel stay unset).
void Wire(Vexlo::VxPanel& panel, const PanelFrame& f, Button& ok) {
  panel.txtTitle = f.title;
  panel.txtContent = f.content;
  panel.btnBackground = f.background;
  panel.btnOK = &ok;
  panel.SetFormatTitleName([](const std::string& title) {
    return title.empty() ? Vexlo::VxLanguageManager::GetLanguageText("message_title") : title;
  });
}

void BuildMessagePanel(GameBuild& build) {
  PanelFrame f = BuildPanelFrame(build.scene, PanelName::MessagePanel, *build.panels, kBoxHeight);
  Button& ok = TextButton(build.scene, "btnOK", *f.box, ButtonSlot(0, 1), "ui_ok");
  Wire(f.root->AddComponent<Vexlo::VxPanelRemind>(), f, ok);
}

void BuildCheckPanel(GameBuild& build) {
  PanelFrame f = BuildPanelFrame(build.scene, PanelName::CheckPanel, *build.panels, kBoxHeight);
  Button& cancel = TextButton(build.scene, "btnCancel", *f.box, ButtonSlot(0, 2), "ui_cancel", Theme::kButtonQuiet);
  Button& ok = TextButton(build.scene, "btnOK", *f.box, ButtonSlot(1, 2), "ui_ok");
  auto& panel = f.root->AddComponent<Vexlo::VxPanelCheck>();
  Wire(panel, f, ok);
  panel.btnCancel = &cancel;
}

}  // namespace

void BuildSharedPanels(GameBuild& build) {
  // The banner advertisement's place: over the pages, under every panel, in
  // the same canvas units as both.
  GameObject& banner = build.scene.CreateUIObject(Engine::Ads::kBannerLayerName);
  banner.AddComponent<Canvas>().SetSortOrder(Theme::kOrderBanner);
  banner.AddComponent<CanvasScaler>().SetReferenceResolution({Theme::kWidth, Theme::kHeight});
  banner.AddComponent<Vexlo::VxAutoCanvasMatch>();

  GameObject& root = build.scene.CreateUIObject("Panels");
  root.AddComponent<Canvas>().SetSortOrder(Theme::kOrderPanels);
  root.AddComponent<CanvasScaler>().SetReferenceResolution({Theme::kWidth, Theme::kHeight});
  root.AddComponent<Vexlo::VxAutoCanvasMatch>();
  build.panels = &root;
  BuildMessagePanel(build);
  BuildCheckPanel(build);
}

}  // namespace Tolvane::Game
