#include "Scene/Game/Pages/FightingPageBuilder.h"

#include <string>

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Scene/Fight/FightingPage.h"
#include "Scene/Fight/FightingRoleUi.h"
#include "Scene/Fight/FightingSprites.h"
#include "Scene/Fight/FightingTextUi.h"
#include "Scene/Game/ThemeColour.h"
#include "Scene/Game/Trade/TradeWidgets.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PageName.h"
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"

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
  // The word and the figures take two lines where one is too narrow
  // ("Armadura" over "589/600"); the box reaches past the gauges' height.
  ui.txtArmor = &Label(scene, "txtArmor", panel, {788, -14, 244, 98}, "", Theme::kTypeMin, TextAnchor::MiddleLeft,
                       Theme::kTextDim);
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
  // The lists scroll when a larger text size makes them longer than the area;
  // they hold the player's name as typed (no rich text, as ScrollText makes them).
  auto list = [&](const std::string& name, GameObject& parent, Rect rect) -> Text& {
    Text& t = ScrollText(scene, name, parent, rect, Theme::kTypeMin + 2);
    return t;
  };
  Text& log = ScrollText(scene, "logTextMenu", area, {0, 0, kInner, 530}, Theme::kTypeMin + 2);
  log.SetRichText(false);  // the log's lines hold the player's name as typed
  ui.logTextMenu = &log;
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
  return page;
}

}  // namespace Tolvane::Game
