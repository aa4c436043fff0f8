/*
 * Lays out the panel that sums up a walk and wires its text and image fields. The frame and the
 * panel component come first, because everything later is placed in the frame's box and stored in
 * the panel. Six lines of figures follow, then a row of item slots and the OK button. Values start
 * blank and item icons start hidden, so only places, pictures and captions are settled here.
 */
#include "Scene/Game/Feedback/WalkResultPanelBuilder.h"

#include <string>

#include "Scene/Game/Feedback/FeedbackPanelFrame.h"
#include "Scene/Game/Widgets.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

constexpr float kBoxHeight = 1400;
constexpr float kInner = kFeedbackInner;
constexpr float kLeft = kFeedbackLeft;
constexpr float kFiguresTop = 420;
constexpr float kLine = 84;
constexpr float kIcon = 64;
constexpr int kItemSlots = 6;
constexpr float kSlot = 116;

// One line of figures: an icon, the caption (keyed) and the value at the right.
Text& Figure(Scene& scene, GameObject& box, int index, const std::string& name, const std::string& icon,
             const std::string& key) {
  // A line takes 84 units but its box is 76 high, which leaves 8 between lines: index 5 starts at
  // 420 + 5 * 84 = 840 and ends at 916.
  const float top = kFiguresTop + index * kLine;
  GameObject& line = Box(scene, name, box, {kLeft, top, kInner, kLine - 8});
  Image& back = line.AddComponent<Image>();
  back.SetColor(index % 2 == 0 ? Theme::kPanelLight : Theme::kPanel);
  back.SetRaycastTarget(false);
  Image& picture = Box(scene, "Icon", line, {12, (kLine - 8 - kIcon) / 2, kIcon, kIcon}).AddComponent<Image>();
  picture.SetSprite(Sprite::Load("Sprites/UI/icon_" + icon));
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  KeyLabel(scene, "txtCaption", line, {kIcon + 32, 0, 420, kLine - 8}, key, Theme::kTypeBody, TextAnchor::MiddleLeft,
           Theme::kTextDim);
  return Label(scene, "txtValue", line, {kIcon + 460, 0, kInner - kIcon - 476, kLine - 8}, "", Theme::kTypeBody,
               TextAnchor::MiddleRight, Theme::kTextAccent);
}

}  // namespace

WalkResultPanel& BuildWalkResultPanel(GameBuild& build) {
  Scene& scene = build.scene;
  // The end message takes the space above the figures.
  PanelFrame f = BuildFeedbackFrame(scene, WalkResultPanel::kName, *build.panels, kBoxHeight, kFiguresTop);
  auto& panel = AddFeedbackPanel<WalkResultPanel>(f);

  // The number is the line's place from the top. itemsTop below counts six lines by hand, so a
  // seventh needs that 6 raised too, or it runs into the items' caption.
  panel.txtKm = &Figure(scene, *f.box, 0, "lineKm", "lobby_map", "ui_result_km");
  panel.txtEnemies = &Figure(scene, *f.box, 1, "lineEnemies", "fight", "ui_result_enemies");
  panel.txtExp = &Figure(scene, *f.box, 2, "lineExp", "exp", "ui_result_exp");
  panel.txtLevel = &Figure(scene, *f.box, 3, "lineLevel", "lobby_career", "ui_result_level_caption");
  panel.txtSkillPoints = &Figure(scene, *f.box, 4, "lineSkillPoints", "skill_point", "ui_result_points");
  panel.txtMoney = &Figure(scene, *f.box, 5, "lineMoney", "coin", "ui_result_money");

  // The found items: a caption, then a row of slots.
  const float itemsTop = kFiguresTop + 6 * kLine + Theme::kGap;
  KeyLabel(scene, "txtItemsCaption", *f.box, {kLeft, itemsTop, kInner, 64}, "ui_result_items", Theme::kTypeBody,
           TextAnchor::MiddleLeft, Theme::kTextDim);
  GameObject& items = Box(scene, "items", *f.box, {kLeft, itemsTop + 72, kInner, kSlot});
  // Spreads the slots over the whole inner width: the first starts at 0 and the last, at 5 *
  // (kSlot + gap), ends at kInner.
  const float gap = (kInner - kItemSlots * kSlot) / (kItemSlots - 1);
  for (int i = 0; i < kItemSlots; ++i) {
    const Rect slot{i * (kSlot + gap), 0, kSlot, kSlot};
    Picture(scene, "slot" + std::to_string(i), items, slot, "Sprites/UI/slot");
    Image& icon =
        Box(scene, "item" + std::to_string(i), items, {slot.x + 8, 8, kSlot - 16, kSlot - 16}).AddComponent<Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // The slot picture is an object of its own, so a slot without an item still shows as an empty
    // frame.
    icon.gameObject().SetActive(false);
    panel.itemIcons.push_back(&icon);
  }
  // The same rectangle as the last slot, so this text and that slot's icon share one place.
  const Rect last{(kItemSlots - 1) * (kSlot + gap), 0, kSlot, kSlot};
  panel.txtMoreItems =
      &Label(scene, "txtMore", items, last, "", Theme::kTypeBody, TextAnchor::MiddleCenter, Theme::kTextAccent);
  panel.txtNoItems = &KeyLabel(scene, "txtNone", items, {0, 0, kInner, kSlot}, "ui_result_no_items", Theme::kTypeBody,
                               TextAnchor::MiddleCenter, Theme::kTextDim);

  AddFeedbackOK(scene, panel, f, kBoxHeight);
  return panel;
}

}  // namespace Tolvane::Game
