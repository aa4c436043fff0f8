/*
 * Builds the reward panel: a row of four tiles, each a slot, an icon and an amount, followed by a
 * text for rewards beyond them, and the OK button below. The panel's fields are filled here once;
 * the tiles go into panel.tiles in row order, left to right. A helper component on the panels'
 * object registers the finished panel.
 */
#include "Scene/Game/Feedback/RewardPanelBuilder.h"

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Scene/Game/Feedback/FeedbackPanelFrame.h"
#include "Scene/Game/Widgets.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

constexpr float kBoxHeight = 900;
constexpr float kInner = kFeedbackInner;
constexpr float kLeft = kFeedbackLeft;
constexpr float kTilesTop = 330;
constexpr int kTiles = 4;
constexpr float kTileWidth = 180;
constexpr float kTileHeight = 360;
constexpr float kIcon = 150;

// Registers the panel as the scene loads: it is hidden and opened by name.
class RegisterAtCreation : public Component {
 public:
  Ref<Vexlo::VxPanel> panel;

 protected:
  void Awake() override {
    // The panel is assigned after AddComponent returns, so Awake must run later than that, as the
    // scene loads; with no panel set it registers nothing.
    if (panel) panel->RegisterClosedPanel();
  }
};

}  // namespace

RewardPanel& BuildRewardPanel(GameBuild& build) {
  Scene& scene = build.scene;
  PanelFrame f = BuildFeedbackFrame(scene, RewardPanel::kName, *build.panels, kBoxHeight, kTilesTop);
  f.content->SetAlignment(TextAnchor::MiddleCenter);
  auto& panel = AddFeedbackPanel<RewardPanel>(f);

  // The tiles stand centred in a row, as many as are shown.
  GameObject& row = ItemRow(scene, "tiles", *f.box, {kLeft, kTilesTop, kInner, kTileHeight}, false, Theme::kGap);
  for (int i = 0; i < kTiles; ++i) {
    GameObject& tile = Box(scene, "tile" + std::to_string(i), row, {0, 0, kTileWidth, kTileHeight});
    // The slot is 170 wide and starts at (180 - 170) / 2 = 5. The icon starts at 15 and 10 down,
    // which leaves an even border of 10 around it.
    Picture(scene, "slot", tile, {(kTileWidth - kIcon - 20) / 2, 0, kIcon + 20, kIcon + 20}, "Sprites/UI/slot");
    Image& icon = Box(scene, "icon", tile, {(kTileWidth - kIcon) / 2, 10, kIcon, kIcon}).AddComponent<Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // Starts at 180, just under the 170 slot, and takes the rest of the tile's height.
    Text& text = Label(scene, "txtAmount", tile, {0, kIcon + 30, kTileWidth, kTileHeight - kIcon - 30}, "",
                       Theme::kTypeSecondary, TextAnchor::UpperCenter, Theme::kTextAccent);
    panel.tiles.push_back({&tile, &icon, &text});
  }
  GameObject& more = Box(scene, "more", row, {0, 0, kTileWidth, kTileHeight});
  panel.txtMore = &Label(scene, "txtMore", more, {0, 0, kTileWidth, kIcon + 20}, "", Theme::kTypeTitle,
                         TextAnchor::MiddleCenter, Theme::kTextAccent);
  panel.txtMore->gameObject().SetActive(false);

  AddFeedbackOK(scene, panel, f, kBoxHeight);
  // Sits on the parent because the panel itself is hidden and could not be relied on to register
  // itself.
  build.panels->AddComponent<RegisterAtCreation>().panel = &panel;
  return panel;
}

}  // namespace Tolvane::Game
