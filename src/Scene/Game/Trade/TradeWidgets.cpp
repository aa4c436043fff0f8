/*
 * Builds the shared parts of the trade screens as object trees. Each builder creates objects under
 * the parent it is given, adds the components and points their fields at one another; the
 * components do the work afterwards. An ItemMenu gets a template tile, a pool and its
 * measurements, a toggle group its tabs, a panel its texts and buttons. The sprite dictionaries
 * and the message panel are looked up before anything is added, so the builders can run for
 * several pages of one scene without making them twice.
 */
#include "Scene/Game/Trade/TradeWidgets.h"

// Sections: item grid; tabs; wallet; sprites; balloon; panels.
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Scrollbar.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Shop/WalletText.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {
constexpr Color kSelected{0.96f, 0.73f, 0.25f, 1};  // the accent
constexpr Color kCell{0.22f, 0.25f, 0.33f, 1};
constexpr Color kTrack{0.16f, 0.18f, 0.24f, 1};
// Also taken off the viewport's width, so that no cell runs under the bar.
constexpr float kBarWidth = 16;
constexpr float kHandleLeast = 64;  // the scroll bar's handle, however long the list

// The rectangle follows the parent's, so the child needs no size of its own and still covers the
// parent after a resize.
GameObject& Stretched(Scene& scene, const std::string& name, GameObject& parent) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  o.rectTransform()->Stretch();
  return o;
}
}  // namespace

// ---- item grid ----

ItemMenu& BuildItemGrid(Scene& scene, const std::string& name, GameObject& parent, Rect rect,
                        const ItemGridStyle& style) {
  GameObject& o = Box(scene, name, parent, rect);
  o.AddComponent<Image>().SetColor(Theme::kPanel);
  // Without a bar this is 0 and the viewport takes the whole width. In a grid 1000 wide with a
  // bar, the viewport covers 0 to 984 and the bar 984 to 1000.
  const float bar = style.scrollbar ? kBarWidth : 0;
  GameObject& viewport = Box(scene, "Viewport", o, {0, 0, rect.width - bar, rect.height});
  viewport.AddComponent<RectMask>();
  viewport.AddComponent<Image>().SetColor(Theme::kPanel);
  GameObject& content = AddScrollContent(scene, viewport);
  ScrollRect& scroll = AddVerticalScroll(o, content, viewport);
  if (style.scrollbar) {
    // Where the view is in the whole list; dragging it scrolls.
    GameObject& track = Box(scene, "Scrollbar", o, {rect.width - bar, 0, bar, rect.height});
    track.AddComponent<Image>().SetColor(kTrack);
    GameObject& area = Stretched(scene, "Sliding Area", track);
    GameObject& handle = scene.CreateUIObject("Handle", &area);
    handle.AddComponent<Image>().SetColor(Theme::kTextDim);
    Scrollbar& scrollbar = track.AddComponent<Scrollbar>();
    scrollbar.handleRect = handle.rectTransform();
    scrollbar.SetDirection(Scrollbar::Direction::BottomToTop);
    // The least size is a share of the track: 64 in a track 1280 high is 0.05. The cap at 1 is for
    // a grid lower than 64, where the share would be more than the whole track.
    scrollbar.SetMinimumSize(std::min(1.0f, kHandleLeast / rect.height));
    scroll.verticalScrollbar = &scrollbar;
  }

  // The template row and the pool, kept out of sight.
  GameObject& hidden = scene.CreateUIObject("Templates", &o);
  GameObject& pool = scene.CreateUIObject("Pool", &hidden);
  GameObject& row = scene.CreateUIObject("Item", &hidden);
  // The same size goes to the menu as cellSize below; the two must agree for the tiles to fill
  // their places.
  row.rectTransform()->SetSizeDelta(style.cell);
  Image& cell = row.AddComponent<Image>();
  cell.SetColor(kCell);
  auto& press = row.AddComponent<Vexlo::VxButton>();
  // Selectable rows leave their sounds to the page (selling has its own).
  if (!style.selectable) press.clickEvent += [] { AudioCtrl::PlaySound(SoundType::Button); };
  // Rows that cannot be selected get this frame too, but no toggle refers to it there, so it stays
  // hidden.
  GameObject& frame = Stretched(scene, "imgSelect", row);
  Image& frameImage = frame.AddComponent<Image>();
  frameImage.SetSprite(Sprite::Load("Sprites/UI/list_row_on"));
  frameImage.SetType(ImageType::Sliced);
  frameImage.SetColor(kSelected);
  // The frame covers the whole tile, so as a raycast target it would take the presses meant for
  // the button on the row.
  frameImage.SetRaycastTarget(false);
  frame.SetActive(false);
  if (style.selectable) {
    auto& toggle = row.AddComponent<Vexlo::VxToggleObject>();
    toggle.objOpen = &frame;
  }
  // The picture is a square with 8 free around it, less 44 when a text line is asked for. A cell
  // of 180 by 220 with a level gives 180 - 16 - 44 = 120, placed at x 30. In a square cell the
  // picture then ends exactly where the text line begins, at the cell's height less 52.
  const float side = std::min(style.cell.x, style.cell.y) - 2 * 8 - ((style.levelText || style.priceText) ? 44 : 0);
  GameObject& icon = Box(scene, "imgIcon", row, {(style.cell.x - side) / 2, 8, side, side});
  Image& iconImage = icon.AddComponent<Image>();
  iconImage.SetPreserveAspect(true);
  iconImage.SetRaycastTarget(false);
  auto& item = row.AddComponent<ItemMenuItem>();
  item.image = &iconImage;
  // The level and the price use this same strip, 48 high and 4 above the tile's lower edge. A text
  // the style leaves out is not built and its field on the item is not assigned.
  const Rect line{4, style.cell.y - 52, style.cell.x - 8, 48};
  if (style.levelText)
    item.txtLv = &Label(scene, "txtLv", row, line, "", Theme::kTypeMin, TextAnchor::MiddleCenter, Theme::kText);
  if (style.priceText)
    item.txtPrice =
        &Label(scene, "txtPrice", row, line, "", Theme::kTypeSecondary, TextAnchor::MiddleCenter, Theme::kTextAccent);
  // Only the common parent is switched off. The template's own active flag is untouched, so a tile
  // does not carry a switched-off state of its own.
  hidden.SetActive(false);

  // No tile is made here: the menu is handed the template, one parent for idle tiles, one for
  // tiles in use, and the scroll view.
  ItemMenu& menu = o.AddComponent<ItemMenu>();
  menu.objCopy = &item;
  menu.transPool = &pool.transform();
  menu.transUse = &content.transform();
  menu.scrollRect = &scroll;
  // The cells spread across the width with equal gaps, as many columns as asked.
  const float width = rect.width - bar;
  // There is one gap more than there are columns, because the outer edges get one too. With 984 of
  // width and five cells of 180, 84 is left over and each of the six gaps is 14. The floor of 8
  // keeps the cells apart when little or nothing is left.
  const float gap = std::max(8.0f, (width - style.columns * style.cell.x) / (style.columns + 1));
  menu.columns = style.columns;
  menu.cellSize = style.cell;
  menu.spacing = {gap, Theme::kGap};
  // The sides repeat the gap between the cells, which is what the division by columns + 1 counted
  // on.
  menu.padding = {.left = gap, .right = gap, .top = Theme::kGap, .bottom = Theme::kGap};
  return menu;
}

// ---- tabs ----

Vexlo::VxToggleGroup& BuildTabRow(Scene& scene, const std::string& name, GameObject& page, float top,
                                  const std::vector<std::string>& tabNames, const std::vector<std::string>& keys,
                                  int on) {
  // The names and the keys are matched by index, so `keys` needs at least as many entries as
  // `tabNames`.
  GameObject& row = Box(scene, name, page, {0, top, Theme::kWidth, Theme::kTouch});
  auto& group = row.AddComponent<Vexlo::VxToggleGroup>();
  group.isClickOff = false;
  const float count = static_cast<float>(tabNames.size());
  // The tabs share what two margins and the gaps between them leave: three tabs, two gaps and two
  // margins add up to the full width.
  const float width = (Theme::kWidth - 2 * Theme::kMargin - (count - 1) * Theme::kGap) / count;
  for (size_t i = 0; i < tabNames.size(); ++i) {
    GameObject& tab =
        Box(scene, tabNames[i], row, {Theme::kMargin + i * (width + Theme::kGap), 0, width, Theme::kTouch});
    Image& image = tab.AddComponent<Image>();
    image.SetType(ImageType::Sliced);
    auto& toggle = tab.AddComponent<Vexlo::VxToggleImage>();
    toggle.imgThis = &image;
    toggle.offSprite = Sprite::Load("Sprites/UI/tab");
    toggle.onSprite = Sprite::Load("Sprites/UI/tab_on");
    // An `on` that is no index of the list, such as -1, leaves every tab off at the start.
    toggle.isOn = static_cast<int>(i) == on;
    toggle.clickEvent += [](Vexlo::VxToggleBase*) { AudioCtrl::PlaySound(SoundType::Button); };
    // The state was written straight into the field, so the matching picture is set by hand here
    // for the first frame.
    image.SetSprite(toggle.isOn ? toggle.onSprite : toggle.offSprite);
    KeyLabel(scene, "Text", tab, {8, 0, width - 16, Theme::kTouch}, keys[i], Theme::kTypeBody,
             TextAnchor::MiddleCenter);
    // The group's list keeps the order of `tabNames`, so a position in it is also the tab's index.
    group.toggleList.push_back(&toggle);
  }
  return group;
}

// ---- wallet ----

void BuildWallet(Scene& scene, GameObject& page) {
  // Two lines of 60 stacked in one box, both aligned right. They start empty; WalletText holds the
  // references through which they are filled.
  GameObject& wallet = Box(scene, "Wallet", page, {792, Theme::kMargin, 240, Theme::kTouch});
  auto& w = wallet.AddComponent<WalletText>();
  w.txtMoney = &Label(scene, "txtMoney", wallet, {0, 0, 240, 60}, "", Theme::kTypeSecondary, TextAnchor::MiddleRight,
                      Theme::kTextAccent);
  w.txtCrystal = &Label(scene, "txtCrystal", wallet, {0, 60, 240, 60}, "", Theme::kTypeSecondary,
                        TextAnchor::MiddleRight, Theme::kExp);
}

// ---- sprites ----

void BuildTradeSprites(Scene& scene, GameObject& parent) {
  // Each trade page asks for the dictionaries through TradePageHead. The first call creates them
  // under its own page and later calls find them by name. The two are checked separately, so one
  // may exist without the other.
  if (!scene.FindByName(SpritesName::ItemDict)) {
    auto& dict = scene.CreateObject(SpritesName::ItemDict, &parent).AddComponent<Vexlo::VxSpriteDict>();
    // The item id is both the key and the file name: item 7 is loaded from "Sprites/Item/7". The
    // whole table is loaded here at once.
    for (const auto& row : TableManager::item().Rows())
      dict.idSpriteAr.push_back({row->itemId, Sprite::Load("Sprites/Item/" + std::to_string(row->itemId))});
  }
  if (!scene.FindByName(SpritesName::PercentageDict)) {
    auto& dict = scene.CreateObject(SpritesName::PercentageDict, &parent).AddComponent<Vexlo::VxSpriteDict>();
    for (int percent : {10, 20, 30, 50})
      dict.idSpriteAr.push_back({percent, Sprite::Load("Sprites/Percentage/" + std::to_string(percent))});
  }
}

// ---- balloon ----

Vexlo::VxBalloons& BuildBalloon(Scene& scene, const std::string& name, GameObject& panels, float areaHeight,
                                float width) {
  // Centred on its own rectangle: the tip's placement counts from the centre.
  GameObject& area = scene.CreateUIObject(name, &panels);
  RectTransform* a = area.rectTransform();
  // Anchored to the middle of the top edge while the pivot is the centre, so the centre must go
  // down by half the height. For an area 1200 high it lies at -600, and the area reaches from the
  // top edge down to 1200.
  a->SetAnchors({0.5f, 1}, {0.5f, 1});
  a->SetPivot({0.5f, 0.5f});
  a->SetAnchoredPosition({0, -areaHeight / 2});
  a->SetSizeDelta({Theme::kWidth, areaHeight});
  area.AddComponent<Image>().SetColor({0, 0, 0, 0});  // catches the tap that closes it
  Button& close = area.AddComponent<Button>();
  // The image is see-through, so there is no look for a press to change.
  close.transition = Selectable::Transition::None;
  GameObject& box = scene.CreateUIObject("Box", &area);
  RectTransform* r = box.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({width, 760});
  Image& back = box.AddComponent<Image>();
  back.SetSprite(Sprite::Load("Sprites/UI/tooltip"));
  back.SetType(ImageType::Sliced);
  back.SetColor({0.30f, 0.33f, 0.42f, 0.98f});  // dark under the card's light text
  Text& text = Label(scene, "txtContent", box,
                     {Theme::kPadding, Theme::kPadding, width - 2 * Theme::kPadding, 760 - 2 * Theme::kPadding}, "",
                     Theme::kTypeSecondary, TextAnchor::UpperLeft, Theme::kText);
  text.SetRichText(true);
  auto& balloons = area.AddComponent<Vexlo::VxBalloons>();
  // The tip moves this inner box; the area around it stays put and only takes the closing tap.
  balloons.panel = r;
  balloons.txtContent = &text;
  balloons.btnClose = &close;
  balloons.childAilgnement = static_cast<int>(TextAnchor::LowerRight);
  // Hidden last, when all the references are in place.
  area.SetActive(false);
  return balloons;
}

// ---- panels ----

CheckPanelParts BuildCheckPanel(Scene& scene, const std::string& name, GameObject& panels, float boxHeight, bool bottom,
                                const std::string& okKey) {
  CheckPanelParts parts;
  parts.frame = BuildPanelFrame(scene, name, panels, boxHeight);
  if (bottom) {
    // A sheet at the bottom leaves the page above it usable (a selection
    // goes on while its question is asked), so it neither dims nor blocks.
    GameObject& dim = parts.frame.background->gameObject();
    // The frame comes with a dimming background that takes taps. Both are undone here, so the
    // background button, still wired below, gets no taps in this form.
    dim.GetComponent<Image>()->SetColor({0, 0, 0, 0});
    dim.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform* box = parts.frame.box->rectTransform();
    // Replaces the centred placement BuildPanelFrame gave the box: it now hangs on the bottom
    // edge, one margin above it.
    box->SetAnchors({0.5f, 0}, {0.5f, 0});
    box->SetPivot({0.5f, 0});
    box->SetAnchoredPosition({0, Theme::kMargin});
  }
  const float inner = Theme::kPanelWidth - 4 * Theme::kPadding;
  // Two buttons of this width and one gap fill the inner width, which is the same as that of the
  // frame's title and content.
  const float width = (inner - Theme::kGap) / 2;
  // Measured from the top of the box. The row ends two paddings above the lower edge and starts
  // two paddings below the frame's content text.
  const float y = boxHeight - 2 * Theme::kPadding - Theme::kButtonHeight;
  parts.cancel = &TextButton(scene, "btnCancel", *parts.frame.box,
                             {2 * Theme::kPadding, y, width, Theme::kButtonHeight}, "ui_cancel", Theme::kButtonQuiet);
  parts.ok = &TextButton(scene, "btnOK", *parts.frame.box,
                         {2 * Theme::kPadding + width + Theme::kGap, y, width, Theme::kButtonHeight}, okKey);
  parts.frame.content->SetRichText(true);
  // The root is still inactive from BuildPanelFrame, so the fields are filled in before the panel
  // is first shown.
  auto& panel = parts.frame.root->AddComponent<Vexlo::VxPanelCheck>();
  panel.txtTitle = parts.frame.title;
  panel.txtContent = parts.frame.content;
  panel.btnBackground = parts.frame.background;
  // The captions follow their language keys; the panel leaves them alone.
  panel.btnOK = parts.ok;
  panel.btnCancel = parts.cancel;
  return parts;
}

// Looks among the direct children for the message panel and gives it its component. It does
// nothing when there is no such child or when the component is already there, so a repeated call
// is harmless.
void EnsureMessagePanel(Scene& scene, GameObject& panels) {
  (void)scene;
  GameObject* message = nullptr;
  for (GameObject* child : panels.Children())
    if (child->Name() == "MessagePanel") message = child;
  if (!message || message->GetComponent<Vexlo::VxPanel>()) return;
  auto& panel = message->AddComponent<Vexlo::VxPanel>();
  // Each part is looked for on its own: one that is not found leaves its field unassigned and the
  // others are still wired.
  if (GameObject* box = message->Find("Box")) {
    if (GameObject* t = box->Find("txtTitle")) panel.txtTitle = t->GetComponent<Text>();
    if (GameObject* t = box->Find("txtContent")) panel.txtContent = t->GetComponent<Text>();
    if (GameObject* b = box->Find("btnOK")) panel.btnOK = b->GetComponent<Button>();
  }
  if (GameObject* bg = message->Find("btnBackground")) panel.btnBackground = bg->GetComponent<Button>();
  // Created with the scene (so it registers), hidden at once.
  panel.isStartClosePanel = true;
  // Comes after the fields and the flag are set, so that the panel has them when the object
  // becomes active.
  message->SetActive(true);
}

}  // namespace Tolvane::Game
