/*
 * Builds the lobby as a tree of UI objects and hands its controls to the components that use them.
 * BuildLobbyPage makes the page root, wires the top bar's widgets into a LobbyUpUi, places the
 * buttons and then builds the settings panel. That panel and the credits panel it links to go
 * under build.panels instead of the page, so build.panels has to exist before the lobby is built.
 * The code here only lays out and wires: what a button does is left to the component that receives
 * its pointer.
 */
#include "Scene/Game/Pages/LobbyPageBuilder.h"

#include "Scene/Game/Feedback/Badges.h"
#include "Scene/Game/TopBar.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Lobby/LobbyPage.h"
#include "Tolvane/Lobby/LobbyUpUi.h"
#include "Tolvane/Player/PlayerService.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

// The padding comes off both sides, so kInner is the width left for controls placed at x = kPad.
constexpr float kBoxWidth = Theme::kPanelWidth, kPad = 2 * Theme::kPadding, kInner = kBoxWidth - 2 * kPad;

// A modal box under the shared panels' canvas, centred.
GameObject& PanelBox(Scene& scene, GameObject& root, float height) {
  GameObject& box = scene.CreateUIObject("Box", &root);
  RectTransform* r = box.rectTransform();
  // Anchors and pivot share the centre, so the size delta is the box's real size and the box stays
  // centred whatever the size of its parent.
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({kBoxWidth, height});
  UseSliced(box.AddComponent<Image>(), Theme::kSpritePanel);
  return box;
}

// Takes the shared panel frame, puts a scrolling text in place of its content text and returns the
// component that the settings panel keeps.
Vexlo::VxPanelRemind& BuildCreditsPanel(GameBuild& build) {
  Scene& scene = build.scene;
  constexpr float h = 1500;
  PanelFrame f = BuildPanelFrame(scene, "CreditsPanel", *build.panels, h);
  FollowKey(*f.title, "ui_setting_credits");
  // Clears the frame's own content to make room for the scrolling text; f.content must not be used
  // after this.
  Destroy(&f.content->gameObject());
  // Who made the game, the licences and where to read them, in the player's language.
  FollowKey(ScrollText(scene, "txtCredits", *f.box, {kPad, 160, kInner, h - 160 - Theme::kButtonHeight - 2 * kPad}),
            "ui_credits_text");
  // The text above ends at h - kButtonHeight - 2 * kPad and this button starts at h -
  // kButtonHeight - kPad, so one kPad lies between them. Change both formulas together.
  Button& ok = TextButton(scene, "btnOK", *f.box, {kPad, h - kPad - Theme::kButtonHeight, kInner, Theme::kButtonHeight},
                          "ui_ok");
  auto& panel = f.root->AddComponent<Vexlo::VxPanelRemind>();
  panel.btnBackground = f.background;
  panel.btnOK = &ok;
  return panel;
}

PanSetting& BuildSettingPanel(GameBuild& build) {
  Scene& scene = build.scene;
  // Label, gap and value column add up to exactly kInner. The height h does not follow the rows,
  // so an added row needs a taller box, or it moves the credits button towards the OK button.
  constexpr float h = 1690, row = 150, label = 380, value = kInner - label - Theme::kGap;
  GameObject& root = scene.CreateUIObject("SettingPanel", build.panels);
  root.rectTransform()->Stretch();
  // Made before the box so that it lies behind it and catches the touches that miss the box.
  GameObject& dim = Cover(scene, "btnBackground", root);
  dim.AddComponent<Image>().SetColor(Theme::kDim);
  Button& background = dim.AddComponent<Button>();
  // Without a transition the dim layer keeps its colour while it is pressed.
  background.transition = Selectable::Transition::None;
  GameObject& box = PanelBox(scene, root, h);
  KeyLabel(scene, "txtTitle", box, {kPad, kPad, kInner, 100}, "ui_setting_title", Theme::kTypeTitle,
           TextAnchor::MiddleCenter, Theme::kTextAccent);
  auto& panel = root.AddComponent<PanSetting>();
  panel.btnBackground = &background;

  // y is the top of the next row: music 200, sound 350, language 500, text size 650, palette 800,
  // less motion 950. The extra 20 after that puts the version at 1120 and the credits button at
  // 1280.
  float y = 200;
  KeyLabel(scene, "txtMusic", box, {kPad, y, label, row}, "ui_setting_music");
  panel.scrollbarMusic = &Slider(scene, "scrollbarMusic", box, {kPad + label + Theme::kGap, y + 40, value, 70});
  y += row;
  KeyLabel(scene, "txtSound", box, {kPad, y, label, row}, "ui_setting_sound");
  panel.scrollbarSound = &Slider(scene, "scrollbarSound", box, {kPad + label + Theme::kGap, y + 40, value, 70});
  y += row;
  KeyLabel(scene, "txtLanguage", box, {kPad, y, label, row}, "ui_setting_language");
  panel.btnLanguage = &TextButton(scene, "btnLanguage", box, {kPad + label + Theme::kGap, y + 10, value, 130},
                                  "language_name", Theme::kButtonQuiet);
  y += row;
  // How the screens read and move; each button shows the choice in use.
  KeyLabel(scene, "txtTextSize", box, {kPad, y, label, row}, "ui_setting_text_size");
  panel.btnTextSize =
      &TextButton(scene, "btnTextSize", box, {kPad + label + Theme::kGap, y + 10, value, 130}, "", Theme::kButtonQuiet);
  y += row;
  KeyLabel(scene, "txtPalette", box, {kPad, y, label, row}, "ui_setting_palette");
  panel.btnPalette =
      &TextButton(scene, "btnPalette", box, {kPad + label + Theme::kGap, y + 10, value, 130}, "", Theme::kButtonQuiet);
  y += row;
  KeyLabel(scene, "txtLessMotion", box, {kPad, y, label, row}, "ui_setting_less_motion");
  panel.btnLessMotion = &TextButton(scene, "btnLessMotion", box, {kPad + label + Theme::kGap, y + 10, value, 130}, "",
                                    Theme::kButtonQuiet);
  y += row + 20;
  KeyLabel(scene, "txtVersion", box, {kPad, y, label, row}, "ui_setting_version");
  panel.txtVer = &Label(scene, "txtVer", box, {kPad + label + Theme::kGap, y, value, row}, "", Theme::kTypeBody,
                        TextAnchor::MiddleLeft, Theme::kTextDim);
  y += row;
  panel.btnCredits = &TextButton(scene, "btnCredits", box, {kPad, y + 10, kInner, Theme::kButtonHeight},
                                 "ui_setting_credits", Theme::kButtonQuiet);
  panel.btnOK =
      &TextButton(scene, "btnOK", box, {kPad, h - kPad - Theme::kButtonHeight, kInner, Theme::kButtonHeight}, "ui_ok");
  // The credits panel comes later under the same parent, so it lies over the settings panel.
  panel.creditsPanel = &BuildCreditsPanel(build);
  root.SetActive(false);
  return panel;
}

LobbyUpUi& WireTopBar(GameObject& page, const TopBarWidgets& w) {
  auto& ui = page.AddComponent<LobbyUpUi>();
  ui.textUser = w.textUser;
  ui.textExp = w.textExp;
  ui.textExpPer = w.textExpPer;
  ui.barExpNow = w.barExpNow;
  ui.textMoney = w.textMoney;
  ui.textCrystal = w.textCrystal;
  ui.btnGotoStroePage = w.btnGotoStroePage;
  // LobbyUpUi holds the life icons as game objects, not as images, so each is converted; their
  // order is kept.
  for (Image* icon : w.lifeAr) ui.lifeAr.emplace_back(&icon->gameObject());
  return ui;
}

}  // namespace

GameObject& BuildLobbyPage(GameBuild& build) {
  Scene& scene = build.scene;
  // The login page passes build.firstStart itself, so exactly one of the two pages gets true here.
  GameObject& page = PageRoot(scene, PageName::PageLobby, !build.firstStart);
  auto& lobby = page.AddComponent<LobbyPage>();
  // lifeMax is read once, while the page is built, so the player's data must be available by then.
  lobby.upUi = &WireTopBar(page, BuildTopBarWidgets(scene, page, PlayerService::player().lifeMax));

  // Two half-width buttons and the gap fill the space between the margins: right + half equals
  // kWidth - m. The rows below are 240 high with 24 between them, as in 600 + 240 + 24 = 864.
  constexpr float m = Theme::kMargin, half = (Theme::kWidth - 2 * m - Theme::kGap) / 2;
  constexpr float right = m + half + Theme::kGap;
  lobby.buttonStart = &IconButton(scene, "buttonStart", page, {m, 260, Theme::kWidth - 2 * m, 300}, "ui_lobby_start",
                                  "lobby_map", Theme::kButton);
  lobby.buttonJob = &IconButton(scene, "buttonJob", page, {m, 600, half, 240}, "ui_lobby_career", "lobby_career");
  lobby.buttonSkill = &IconButton(scene, "buttonSkill", page, {right, 600, half, 240}, "ui_lobby_skill", "lobby_skill");
  lobby.buttonItem = &IconButton(scene, "buttonItem", page, {m, 864, half, 240}, "ui_lobby_item", "lobby_equip");
  lobby.buttonQuest = &IconButton(scene, "buttonQuest", page, {right, 864, half, 240}, "ui_lobby_quest", "lobby_quest");
  lobby.buttonStore =
      &IconButton(scene, "buttonStore", page, {m, 1128, Theme::kWidth - 2 * m, 240}, "ui_lobby_shop", "lobby_shop");
  lobby.buttonSetting =
      &TextButton(scene, "buttonSetting", page, {m, 1412, Theme::kWidth - 2 * m, Theme::kButtonHeight},
                  "ui_lobby_setting", Theme::kButtonQuiet);
  lobby.panSetting = &BuildSettingPanel(build);
  BuildLobbyBadges(scene, lobby);
  return page;
}

}  // namespace Tolvane::Game
