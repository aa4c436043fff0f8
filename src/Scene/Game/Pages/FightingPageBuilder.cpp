#include "Scene/Game/Pages/FightingPageBuilder.h"

#include <string>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/ScrollView.h"
#include "Scene/Fight/FightingPage.h"
#include "Scene/Fight/FightingRoleUi.h"
#include "Scene/Fight/FightingSprites.h"
#include "Scene/Fight/FightingTextUi.h"
#include "Scene/Fight/HurtItem.h"
#include "Scene/Game/Feedback/LevelUpBuilder.h"
#include "Scene/Game/Feedback/WalkResultPanelBuilder.h"
#include "Scene/Game/ThemeColour.h"
#include "Scene/Game/Trade/TradeWidgets.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Common/TextMenu.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpImgNumber.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Game {

using namespace Engine;
using Fight::FightingRoleUi;

namespace {

constexpr float kM = Theme::kMargin;
constexpr float kInner = Theme::kWidth - 2 * kM;
constexpr float kPortrait = 300;

// A gauge: the track, the trailing fill and the front fill, left to right.
// A bar whose front is the palette's colour of `role` over the trail of what
// was just lost.
Vexlo::AniPowerBar& Gauge(Scene& scene, const std::string& name, GameObject& parent, Rect rect,
                          Color Theme::MeaningColours::*role) {
  Image& track = Fill(scene, name, parent, rect, {1, 1, 1, 1});
  track.SetSprite(Fight::FightingSprites::Ui("bar_bg"));
  track.SetType(ImageType::Sliced);
  auto filled = [&](const char* n, Color c) -> Image& {
    GameObject& o = Cover(scene, n, track.gameObject(), 4);
    Image& image = o.AddComponent<Image>();
    image.SetColor(c);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    return image;
  };
  auto& bar = track.gameObject().AddComponent<Vexlo::AniPowerBar>();
  bar.imgBarDownShow = &filled("trail", Theme::kPaletteUsual.trail);
  UseMeaningColour(bar.imgBarDownShow->gameObject(), &Theme::MeaningColours::trail);
  bar.imgBarUpShow = &filled("front", Theme::kPaletteUsual.*role);
  UseMeaningColour(bar.imgBarUpShow->gameObject(), role);
  bar.timeRunMax = 0.6f;
  return bar;
}

// The damage numbers: a hidden template (digit pictures from "NumberList",
// the miss text, the element icon) that rises 170 units, swells and fades in
// 0.9 s, and the spawner over the portrait that copies and pools it.
void HurtNumbers(Scene& scene, GameObject& frame, GameObject& numbers, FightingRoleUi& ui) {
  GameObject& templ = scene.CreateUIObject("hurtNumber", &frame);
  RectTransform* r = templ.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({320, 90});
  auto& hurt = templ.AddComponent<Fight::HurtItem>();
  GameObject& digits = scene.CreateUIObject("digits", &templ);
  digits.rectTransform()->Stretch({70, 0}, {0, 0});
  auto& row = digits.AddComponent<HorizontalLayoutGroup>();
  row.SetChildAlignment(TextAnchor::MiddleLeft);
  row.SetSpacing(-6);
  row.SetChildControlWidth(false);
  row.SetChildControlHeight(false);
  row.SetChildForceExpandWidth(false);
  row.SetChildForceExpandHeight(false);
  auto& number = digits.AddComponent<Vexlo::VxImgNumber>();
  for (int i = 0; i < 5; ++i) {
    GameObject& d = scene.CreateUIObject("digit" + std::to_string(i), &digits);
    d.rectTransform()->SetSizeDelta({46, 66});
    Image& image = d.AddComponent<Image>();
    image.SetRaycastTarget(false);
    number.imgNumberAr.push_back(&image);
  }
  number.sprites = scene.Find(std::string("SpriteSets/") + SpritesName::NumberList)->GetComponent<Vexlo::VxSprites>();
  number.isShowZeor = false;
  hurt.imgNumber = &number;
  Text& miss = KeyLabel(scene, "txtMiss", templ, {70, 0, 250, 90}, "ui_fight_miss", 52, TextAnchor::MiddleLeft,
                        {0.85f, 0.88f, 0.95f, 1});
  miss.SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
  // The template is never active itself: its copies start with the word, then follow the language.
  miss.SetText(Vexlo::VxLanguageManager::GetLanguageText("ui_fight_miss"));
  hurt.txtMiss = &miss;
  Image& icon = Fill(scene, "imgElement", templ, {0, 15, 60, 60}, {1, 1, 1, 1});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  hurt.imgElement = &icon;
  auto& rise = templ.AddComponent<Vexlo::AniUpImgNumber>();
  rise.imgNumberGup = &number;
  rise.movePosCurve = AnimationCurve::EaseInOut(0, 0, Fight::HurtItem::LIFE_SECONDS, Fight::HurtItem::RISE_PIXELS);
  rise.constraints.freezePosition.x = true;
  rise.sizeZoomCurve = AnimationCurve(std::vector<Keyframe>{{0, 1, 0, 0}, {0.15f, 1.3f, 0, 0}, {0.9f, 1, 0, 0}});
  rise.colorAlphaCurve = AnimationCurve(std::vector<Keyframe>{{0, 1, 0, 0}, {0.55f, 1, 0, 0}, {0.9f, 0, 0, 0}});
  hurt.aniNumber = &rise;
  templ.SetActive(false);
  auto& spawner = numbers.AddComponent<Vexlo::AniCreate>();
  spawner.objCopy = &templ;
  ui.aniHuartNumber = &spawner;
}

// The portrait with the damage numbers' root over it and the element icon.
void Portrait(Scene& scene, GameObject& panel, FightingRoleUi& ui, float top) {
  GameObject& frame = Box(scene, "portrait", panel, {(Theme::kWidth - kPortrait) / 2, top, kPortrait, kPortrait});
  GameObject& role = Cover(scene, "imgRole", frame);
  Image& image = role.AddComponent<Image>();
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  ui.imgRole = &image;
  auto effect = [&](const char* name, Rect rect) -> Image& {
    Image& image = Fill(scene, name, frame, rect, {1, 1, 1, 1});
    image.SetPreserveAspect(true);
    image.gameObject().SetActive(false);
    return image;
  };
  ui.imgHitEffect = &effect("imgHitEffect", {30, 30, kPortrait - 60, kPortrait - 60});
  // The player's shots leave upward from the top of the portrait; an enemy's strike falls on its front.
  ui.imgAtkEffect = ui.isPlayer ? &effect("imgAtkEffect", {kPortrait / 2 - 60, -10, 120, 120})
                                : &effect("imgAtkEffect", {40, kPortrait - 160, kPortrait - 80, 200});
  GameObject& numbers = Cover(scene, "numbers", frame);
  ui.numberRoot = numbers.rectTransform();
  HurtNumbers(scene, frame, numbers, ui);
  Image& element = Fill(scene, "imgElement", frame, {kPortrait - 40, -20, 80, 80}, {1, 1, 1, 1});
  element.SetPreserveAspect(true);
  element.gameObject().SetActive(false);
  ui.imgElement = &element;
}

FightingRoleUi& EnemyPanel(Scene& scene, GameObject& page) {
  GameObject& panel = Box(scene, "enemy", page, {0, 236, Theme::kWidth, 430});
  FightingRoleUi& ui = panel.AddComponent<FightingRoleUi>();
  ui.isPlayer = false;
  // Two lines (the name, then the experience it gives), room for both in
  // CJK at the least size of the largest text scale.
  ui.txtMonsterName = &Label(scene, "txtMonsterName", panel, {kM, -14, kInner, 100}, "", Theme::kTypeSecondary,
                             TextAnchor::MiddleCenter, Theme::kText);
  ui.barHp = &Gauge(scene, "barHp", panel, {190, 90, 700, 30}, &Theme::MeaningColours::life);
  ui.barArmor = nullptr;
  Portrait(scene, panel, ui, 124);
  return ui;
}

FightingRoleUi& PlayerPanel(Scene& scene, GameObject& page) {
  GameObject& panel = Box(scene, "player", page, {0, 676, Theme::kWidth, 390});
  FightingRoleUi& ui = panel.AddComponent<FightingRoleUi>();
  ui.isPlayer = true;
  ui.barArmor = &Gauge(scene, "barArmor", panel, {150, 0, 560, 26}, &Theme::MeaningColours::armour);
  ui.barArmor->SetBarValue(0);
  ui.barHp = &Gauge(scene, "barHp", panel, {150, 34, 560, 36}, &Theme::MeaningColours::life);
  // The word and the figures take two lines where one is too narrow (an
  // end-game "LEVEL 2959/3000", or any at the largest text size): the box
  // reaches past the gauges' height into the free space above and below.
  Text& armor = Label(scene, "txtArmor", panel, {788, -40, 244, 150}, "", Theme::kTypeMin, TextAnchor::MiddleLeft,
                      Theme::kTextDim);
  ui.txtArmor = &armor;
  Image& tier = Fill(scene, "imgArmorTier", panel, {720, 3, 64, 64}, {1, 1, 1, 1});
  tier.SetPreserveAspect(true);
  tier.gameObject().SetActive(false);
  ui.imgArmorTier = &tier;
  Portrait(scene, panel, ui, 96);
  return ui;
}

void FoundItems(Scene& scene, GameObject& page, Fight::FightingPage& fighting) {
  GameObject& row = Box(scene, "itemRow", page, {kM, 1070, kInner, 128});
  row.AddComponent<Image>().SetColor(Theme::kPanel);
  fighting.txtFound = &Label(scene, "txtFound", row, {Theme::kPadding, 0, 220, 128}, "", Theme::kTypeSecondary,
                             TextAnchor::MiddleLeft, Theme::kTextDim);
  ItemGridStyle style;
  style.columns = 7;
  style.cell = {96, 96};  // one row shows: the grid's top padding and a cell
  style.selectable = false;
  style.levelText = false;
  fighting.itemMenu = &BuildItemGrid(scene, "itemMenu", page, {kM + 246, 1072, kInner - 250, 124}, style);
}

Fight::FightingTextUi& TextPanel(Scene& scene, GameObject& page) {
  GameObject& panel = Box(scene, "logTextUi", page, {kM, 1210, kInner, 662});
  Fight::FightingTextUi& ui = panel.AddComponent<Fight::FightingTextUi>();
  static const char* const keys[3] = {"ui_fight_tab_log", "ui_fight_tab_info", "ui_fight_tab_state"};
  const float tabWidth = (kInner - 2 * Theme::kGap) / 3;
  for (int i = 0; i < 3; ++i)
    ui.buttonMenu[i] = &TextButton(scene, "buttonMenu" + std::to_string(i), panel,
                                   {i * (tabWidth + Theme::kGap), 0, tabWidth, Theme::kTouch}, keys[i]);
  GameObject& area = Box(scene, "area", panel, {0, 132, kInner, 530});
  area.AddComponent<Image>().SetColor(Theme::kPanel);
  area.AddComponent<RectMask>();
  // One template line and the pool of spare lines, kept out of view.
  GameObject& store = Hidden(scene, "lineStore", panel);
  GameObject& line = scene.CreateUIObject("Line", &store);
  Text& lineText = line.AddComponent<Text>();
  lineText.SetFontSize(Theme::kTypeMin + 2);
  lineText.SetColor(Theme::kText);
  lineText.SetRaycastTarget(false);
  lineText.SetRichText(false);  // the lines hold the player's name as typed
  auto& lineItem = line.AddComponent<TextMenuItem>();
  lineItem.txtLable = &lineText;
  line.SetActive(false);
  // Each list scrolls when a larger text size makes it longer than the area:
  // the menu on the scroll view, its lines in the view's column.
  auto list = [&](const std::string& name, GameObject& parent, Rect rect) -> TextMenu& {
    GameObject& column = TextScrollColumn(scene, name, parent, rect);
    auto& menu = parent.Find(name)->AddComponent<TextMenu>();
    menu.objCopy = &lineItem;
    menu.transUse = &column.transform();
    menu.transPool = &store.transform();
    menu.copyName = "Line";
    return menu;
  };
  ui.logTextMenu = &list("logTextMenu", area, {0, 0, kInner, 530});
  ui.logScroll = area.Find("logTextMenu")->GetComponent<ScrollRect>();
  ui.playerInfoMenu = &list("playerInfoMenu", area, {0, 0, kInner, 530});
  ui.playerInfoView = area.Find("playerInfoMenu");
  GameObject& state = Box(scene, "roleStateUi", area, {0, 0, kInner, 530});
  ui.roleStateUi = &state;
  const float half = (kInner - Theme::kGap) / 2;
  ui.playerStateMenu = &list("playerStateMenu", state, {0, 0, half, 530});
  ui.enemyStateMenu = &list("enemyStateMenu", state, {half + Theme::kGap, 0, half, 530});
  return ui;
}

}  // namespace

GameObject& BuildFightingPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageFighting);
  // The map's road behind everything, dimmed so the texts stay readable.
  Image& road = Fill(scene, "imgBackground", page, {0, 0, Theme::kWidth, Theme::kHeight}, {0.55f, 0.55f, 0.6f, 1});
  road.gameObject().SetActive(false);  // shown when the map has a picture
  Fight::FightingPage& fighting = page.AddComponent<Fight::FightingPage>();
  fighting.imgBackground = &road;

  fighting.buttonExit =
      &TextButton(scene, "buttonExit", page, {kM, kM, 240, Theme::kTouch}, "ui_fight_exit", Theme::kButtonQuiet);
  fighting.txtKm = &Label(scene, "txtKm", page, {312, kM, 456, Theme::kTouch}, "", Theme::kTypeTitle,
                          TextAnchor::MiddleCenter, Theme::kTextAccent);
  fighting.buttonSpeed = &TextButton(scene, "buttonSpeed", page, {792, kM, 240, Theme::kTouch}, "", Theme::kButton);
  fighting.txtUsingWeapon = &Label(scene, "txtUsingWeapon", page, {kM, 176, 640, 56}, "", Theme::kTypeSecondary,
                                   TextAnchor::MiddleLeft, Theme::kText);
  fighting.txtArmsCount = &Label(scene, "txtArmsCount", page, {712, 176, 320, 56}, "", Theme::kTypeSecondary,
                                 TextAnchor::MiddleRight, Theme::kTextDim);
  fighting.enemy = &EnemyPanel(scene, page);
  fighting.player = &PlayerPanel(scene, page);
  FoundItems(scene, page, fighting);
  fighting.logTextUi = &TextPanel(scene, page);
  BuildLevelUp(scene, page);
  fighting.resultPanel = &BuildWalkResultPanel(build);
  return page;
}

}  // namespace Tolvane::Game
