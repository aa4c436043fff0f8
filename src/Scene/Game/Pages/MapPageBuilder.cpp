/*
 * Builds the map page: a carousel of five overlapping pictures above the description, the distance
 * slider and the start button. The geometry and brightness of the carousel come from kSlots, whose
 * index is also the index into map.imgMaps. The builder leaves the pictures and the description
 * unset and passes the widgets to Map::MapPage.
 */
#include "Scene/Game/Pages/MapPageBuilder.h"

#include "Engine/Core/RectTransform.h"
#include "Scene/Game/Widgets.h"
#include "Scene/Map/MapPage.h"
#include "Tolvane/Common/PageName.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

constexpr float kM = Theme::kMargin;
constexpr float kInner = Theme::kWidth - 2 * kM;

// Left to right: two before, one before, selected, one after, two after; the
// farther from the centre, the smaller and dimmer.
struct Slot {
  Rect rect;
  float shade;
};
// Slots mirror each other around x = 540: slot 0 is centred at 8 + 75 = 83 and slot 4 at 922 + 75
// = 997. Neighbours overlap, as slot 1 ends at 380 and slot 2 starts at 300.
constexpr Slot kSlots[5] = {
    {{8, 356, 150, 88}, 0.45f},    {{110, 318, 270, 158}, 0.70f}, {{300, 270, 480, 280}, 1.0f},
    {{700, 318, 270, 158}, 0.70f}, {{922, 356, 150, 88}, 0.45f},
};

}  // namespace

GameObject& BuildMapPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageMap);
  auto& map = PageHead(scene, page, "ui_map_title", &Map::MapPage::btnBack);

  // The farther pictures first, so that the nearer ones lie over them.
  for (int i : {0, 4, 1, 3, 2}) {
    // The pictures are cards of 720 x 420 with their own frame.
    Image& frame = Fill(scene, "slot" + std::to_string(i), page, kSlots[i].rect, {0, 0, 0, 0});
    GameObject& picture = Cover(scene, "imgMap", frame.gameObject());
    Image& image = picture.AddComponent<Image>();
    // The slots only come close to the card's shape: a 720 x 420 card in the 270 x 158 slot is
    // drawn 270 x 157.5 instead of being stretched.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // Only the colour is scaled; alpha stays 1, so a dimmed picture still hides the one behind it.
    image.SetTint({kSlots[i].shade, kSlots[i].shade, kSlots[i].shade, 1});
    // Stored by slot, not by order of creation: the selected picture is made last but sits at
    // index 2.
    map.imgMaps[i] = &image;
  }
  map.btnLeft = &TextButton(scene, "btnLeft", page, {kM, 660, 160, Theme::kTouch}, "", Theme::kButtonQuiet);
  map.btnRight = &TextButton(scene, "btnRight", page, {Theme::kWidth - kM - 160, 660, 160, Theme::kTouch}, "",
                             Theme::kButtonQuiet);
  // The arrows are plain symbols, not text keys, so they are written straight into the button's
  // child Text.
  map.btnLeft->GetComponentInChildren<Text>()->SetText("◀");
  map.btnRight->GetComponentInChildren<Text>()->SetText("▶");

  Fill(scene, "contentBox", page, {kM, 810, kInner, 560}, Theme::kPanel);
  map.txtContent = &Label(scene, "txtContent", page, {kM + Theme::kPadding, 830, kInner - 2 * Theme::kPadding, 520}, "",
                          Theme::kTypeBody, TextAnchor::UpperLeft, Theme::kText);

  KeyLabel(scene, "txtDistance", page, {kM, 1400, 400, 80}, "ui_map_distance", Theme::kTypeBody, TextAnchor::MiddleLeft,
           Theme::kTextDim);
  Text& value = Label(scene, "txtScrollbarValue", page, {kM + 400, 1400, kInner - 400, 80}, "", Theme::kTypeNumber,
                      TextAnchor::MiddleRight, Theme::kTextAccent);
  Vexlo::VxScrollbar& slider = Slider(scene, "scrollbarMoveEnd", page, {kM, 1500, kInner, Theme::kTouch});
  slider.setting.SetRange(1, 100);  // a map is 100 km long
  // The slider itself gets the value text, so the number belongs to it and not to the map page.
  slider.txtPointNow = &value;
  map.scrollbarMoveEnd = &slider;
  map.btnStart = &TextButton(scene, "btnStart", page, {kM, 1680, kInner, Theme::kButtonHeight + 30}, "ui_map_start",
                             Theme::kAccent);

  return page;
}

}  // namespace Tolvane::Game
