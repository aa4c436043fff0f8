/*
 * Builds the equipment page and the panels it opens. The page itself holds the equipped slots, the
 * mode tabs, the list tools and the item grid, stacked by the fixed tops below. The question, the
 * alloy panel and the item balloon go under the shared panels' canvas instead, so they lie above
 * the page. Each helper returns or fills the part that EquipPage keeps, and the comparison column
 * comes last because it copies the place of the balloon's text.
 */
#include "Scene/Game/Pages/EquipPageBuilder.h"

#include "Engine/Core/RectTransform.h"
#include "Scene/Game/Trade/TradeWidgets.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Equip/AlloyPanel.h"
#include "Tolvane/Equip/EquipPage.h"
#include "Tolvane/Equip/EquipUi.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

constexpr float kSlot = 176;
constexpr float kBalloonWidth = 760;  // the card and its comparison side by side
constexpr float kSlotsTop = 250;
constexpr float kTabsTop = 660;
constexpr float kToolsTop = 804;  // the order and slot buttons
// Follows the tools' row, so moving kToolsTop moves the list, and the grid's height shrinks or
// grows with it.
constexpr float kListTop = kToolsTop + Theme::kTouch + Theme::kGap;

// Makes the slots in rows of five. The root is two rows high, which holds up to ten slots; more
// would fall outside it and over the tabs.
EquipUi& BuildSlots(Scene& scene, GameObject& page) {
  KeyLabel(scene, "txtSlots", page, {Theme::kMargin, 184, 600, 60}, "ui_equip_slots", Theme::kTypeSecondary,
           TextAnchor::MiddleLeft, Theme::kTextDim);
  GameObject& root = Box(scene, "EquipUi", page, {0, kSlotsTop, Theme::kWidth, 2 * kSlot + Theme::kGap});
  auto& ui = root.AddComponent<EquipUi>();
  // Five slots leave four gaps, so the row reaches from margin to margin.
  const float gap = (Theme::kWidth - 2 * Theme::kMargin - 5 * kSlot) / 4;
  for (int i = 0; i < EquipUi::SLOT_COUNT; ++i) {
    // Index 7 lands in column 7 % 5 = 2 of row 7 / 5 = 1, the third slot of the second row.
    const float x = Theme::kMargin + (i % 5) * (kSlot + gap);
    const float y = (i / 5) * (kSlot + Theme::kGap);
    GameObject& slot = Box(scene, "btnEquip" + std::to_string(i + 1), root, {x, y, kSlot, kSlot});
    Image& back = slot.AddComponent<Image>();
    // Object and sprite names count from 1: index 0 is btnEquip1 with slot_1.
    back.SetSprite(Sprite::Load("Sprites/UI/slot_" + std::to_string(i + 1)));
    ui.btnEquips.push_back(&slot.AddComponent<Button>());
    GameObject& item = Cover(scene, "imgItem", slot, 8);
    Image& image = item.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // Hidden while nothing is worn there, so that the slot's own picture shows.
    item.SetActive(false);
    // btnEquips and imgItems grow together; the same index must mean the same slot in both.
    ui.imgItems.push_back(&image);
  }
  return ui;
}

// The last argument counts from 0, so 2 is the third tab. Changing the order of the names means
// changing the keys and this number with them.
Vexlo::VxToggleGroup& BuildModeTabs(Scene& scene, GameObject& page) {
  // Ordered Undo, Alloy, Check; the page opens on the check tab.
  return BuildTabRow(scene, "EquipPageSelect", page, kTabsTop, {"ToggleUndo", "ToggleAlloy", "ToggleCheck"},
                     {"ui_equip_mode_sell", "ui_equip_mode_merge", "ui_equip_mode_check"}, 2);
}

// Builds the panel with three columns of picture and text over two buttons. The AlloyPanel
// component sits on a holder that stays active, while only the frame inside starts hidden; the
// component gets that frame as its panel to open.
AlloyPanel& BuildAlloyPanel(Scene& scene, GameObject& panels) {
  GameObject& holder = Cover(scene, "AlloyPanel", panels);
  auto& alloy = holder.AddComponent<AlloyPanel>();
  constexpr float kBoxHeight = 1400;
  PanelFrame f = BuildPanelFrame(scene, "Panel", holder, kBoxHeight);
  f.root->SetActive(false);
  f.title->SetText("");
  FollowKey(*f.title, "equip_merge_title");
  const float column = (Theme::kPanelWidth - 2 * Theme::kPadding - 2 * Theme::kGap) / 3;
  // Pointers to the component's fields, in the order of `sides`, let one loop build and wire all
  // three columns.
  Ref<Image>* images[] = {&alloy.imgItemLeft, &alloy.imgItemMid, &alloy.imgItemRight};
  Ref<Text>* texts[] = {&alloy.txtItemInfoLeft, &alloy.txtItemInfoMid, &alloy.txtItemInfoRight};
  const char* sides[] = {"Left", "Mid", "Right"};
  // The middle column is the result: it stands on a lighter well.
  Fill(scene, "imgResult", *f.box, {Theme::kPadding + column + Theme::kGap / 2, 160, column + Theme::kGap, 1040},
       Theme::kPanelLight);
  for (int i = 0; i < 3; ++i) {
    const float x = Theme::kPadding + i * (column + Theme::kGap);
    GameObject& icon = Box(scene, std::string("imgItem") + sides[i], *f.box, {x + (column - 200) / 2, 176, 200, 200});
    Image& image = icon.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    *images[i] = &image;
    Text& info = Label(scene, std::string("txtItemInfo") + sides[i], *f.box, {x, 392, column, 800}, "", Theme::kTypeMin,
                       TextAnchor::UpperLeft);
    info.SetRichText(true);
    *texts[i] = &info;
  }
  // Both buttons stand two paddings in from the box's sides and split what is left after one gap
  // between them.
  const float width = (Theme::kPanelWidth - 4 * Theme::kPadding - Theme::kGap) / 2;
  const float y = kBoxHeight - 2 * Theme::kPadding - Theme::kButtonHeight;
  alloy.btnNo = &TextButton(scene, "btnNo", *f.box, {2 * Theme::kPadding, y, width, Theme::kButtonHeight},
                            "ui_alloy_no", Theme::kButtonQuiet);
  alloy.btnYes =
      &TextButton(scene, "btnYes", *f.box, {2 * Theme::kPadding + width + Theme::kGap, y, width, Theme::kButtonHeight},
                  "ui_alloy_yes");
  alloy.panel = f.root;
  return alloy;
}

// The order and the slot filter of the list (each button names the choice in
// use) and the mode's action on many items.
void BuildListTools(Scene& scene, GameObject& page, EquipPage& equip) {
  const float width = (Theme::kWidth - 2 * Theme::kMargin - 2 * Theme::kGap) / 3;
  // Fetches the language component of a button's caption, so the page can change the key it shows.
  // It relies on TextButton naming the caption object "Text" and keying it.
  auto caption = [](Button& b) { return b.gameObject().Find("Text")->GetComponent<Vexlo::VxLanguageText>(); };
  equip.btnSort = &TextButton(scene, "btnSort", page, {Theme::kMargin, kToolsTop, width, Theme::kTouch},
                              "ui_gear_sort_level", Theme::kButtonQuiet);
  equip.txtSort = caption(*equip.btnSort);
  equip.btnSlot =
      &TextButton(scene, "btnSlot", page, {Theme::kMargin + width + Theme::kGap, kToolsTop, width, Theme::kTouch},
                  "ui_gear_slot_all", Theme::kButtonQuiet);
  equip.txtSlot = caption(*equip.btnSlot);
  equip.btnBulk =
      &TextButton(scene, "btnBulk", page, {Theme::kMargin + 2 * (width + Theme::kGap), kToolsTop, width, Theme::kTouch},
                  "ui_gear_equip_best", Theme::kButtonQuiet);
  equip.txtBulk = caption(*equip.btnBulk);
}

}  // namespace

GameObject& BuildEquipPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageEquip);
  auto& equip = TradePageHead(scene, page, "ui_lobby_item", &EquipPage::btnBack);
  equip.equipUi = &BuildSlots(scene, page);
  equip.equipPageSelect = &BuildModeTabs(scene, page);
  BuildListTools(scene, page, equip);
  ItemGridStyle style;
  style.columns = 5;
  style.cell = {176, 220};
  // The height is what remains between kListTop and the bottom margin.
  equip.itemMenu = &BuildItemGrid(
      scene, "ItemMenu", page,
      {Theme::kMargin, kListTop, Theme::kWidth - 2 * Theme::kMargin, Theme::kHeight - kListTop - Theme::kMargin},
      style);
  // Lies over the top of the grid's area, made after the grid so that it is not covered. The page
  // keeps the object rather than the text, to show or hide it whole.
  Text& empty =
      KeyLabel(scene, "txtEmpty", page, {Theme::kMargin, kListTop + 60, Theme::kWidth - 2 * Theme::kMargin, 80},
               "ui_equip_empty", Theme::kTypeBody, TextAnchor::MiddleCenter, Theme::kTextDim);
  equip.objEmpty = &empty.gameObject();

  EnsureMessagePanel(scene, *build.panels);
  constexpr float kQuestion = 500;
  CheckPanelParts check = BuildCheckPanel(scene, "EquipCheckPanel", *build.panels, kQuestion, true);
  // The question's height plus one gap: the room the page must count for the question at the
  // bottom.
  equip.questionHeight = kQuestion + Theme::kGap;
  equip.checkPanel = check.frame.root->GetComponent<Vexlo::VxPanelCheck>();
  equip.panelAlloy = &BuildAlloyPanel(scene, *build.panels);
  // Above the question at the bottom, so the card stays readable while it is asked.
  equip.balloons = &BuildBalloon(scene, "EquipBalloon", *build.panels, 1350, kBalloonWidth);
  // The comparison column over the card's own text box, right-aligned, the
  // same type size so that its lines stand beside the card's.
  Text& card = *equip.balloons->txtContent;
  // The rectangle is copied once, field by field, and under the same parent, so both texts cover
  // the same area. A later change to the card's rectangle does not reach the column.
  const RectTransform* c = card.gameObject().rectTransform();
  GameObject& column = scene.CreateUIObject("txtCompare", card.gameObject().Parent());
  RectTransform* r = column.rectTransform();
  r->SetAnchors(c->AnchorMin(), c->AnchorMax());
  r->SetPivot(c->Pivot());
  r->SetAnchoredPosition(c->AnchoredPosition());
  r->SetSizeDelta(c->SizeDelta());
  Text& compare = column.AddComponent<Text>();
  compare.SetFontSize(card.FontSize());
  // The card and the column share one box, so this alignment is what keeps their lines apart.
  compare.SetAlignment(TextAnchor::UpperRight);
  compare.SetRichText(true);
  // The column covers the card's text and must not take the pointer from it.
  compare.SetRaycastTarget(false);
  compare.SetColor(Theme::kText);
  equip.txtCompare = &compare;
  return page;
}

}  // namespace Tolvane::Game
