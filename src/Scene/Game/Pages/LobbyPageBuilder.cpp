#include "Scene/Game/Pages/LobbyPageBuilder.h"

#include "Scene/Game/TopBar.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Player/PlayerService.h"

namespace Tolvane::Game {

using namespace Engine;

GameObject& BuildLobbyPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageLobby, !build.firstStart);
  BuildTopBarWidgets(scene, page, PlayerService::player().lifeMax);

  constexpr float m = Theme::kMargin, half = (Theme::kWidth - 2 * m - Theme::kGap) / 2;
  constexpr float right = m + half + Theme::kGap;
  TextButton(scene, "buttonStart", page, {m, 260, Theme::kWidth - 2 * m, 300}, "ui_lobby_start", Theme::kAccent);
  TextButton(scene, "buttonJob", page, {m, 600, half, 220}, "ui_lobby_career");
  TextButton(scene, "buttonSkill", page, {right, 600, half, 220}, "ui_lobby_skill");
  TextButton(scene, "buttonItem", page, {m, 844, half, 220}, "ui_lobby_item");
  TextButton(scene, "buttonQuest", page, {right, 844, half, 220}, "ui_lobby_quest");
  TextButton(scene, "buttonStore", page, {m, 1088, Theme::kWidth - 2 * m, 220}, "ui_lobby_shop");
  TextButton(scene, "buttonSetting", page, {m, 1340, Theme::kWidth - 2 * m, Theme::kButtonHeight}, "ui_lobby_setting",
             Theme::kButtonQuiet);
  return page;
}

}  // namespace Tolvane::Game
