#include "Scene/Game/Pages/LoginPageBuilder.h"

#include "Scene/Game/ThemeColour.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Lobby/LoginPage.h"
#include "Tolvane/Player/CharacterName.h"

namespace Tolvane::Game {

using namespace Engine;

GameObject& BuildLoginPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageLogin, build.firstStart);
  // The login backdrop fills the page; the logo carries the title.
  UseSliced(*page.Find("Background")->GetComponent<Image>(), "Sprites/UI/login_bg");
  page.Find("Background")->GetComponent<Image>()->SetType(ImageType::Simple);
  Image& logo = Fill(scene, "imgLogo", page, {100, 420, 880, 320}, {1, 1, 1, 1});
  logo.SetSprite(Sprite::Load("Sprites/UI/logo"));
  logo.SetPreserveAspect(true);
  KeyLabel(scene, "txtGameTitle", page, {Theme::kMargin, 800, Theme::kWidth - 2 * Theme::kMargin, 160}, "ui_game_title",
           Theme::kTypeTitle, TextAnchor::MiddleCenter, Theme::kTextAccent);
  auto& login = page.AddComponent<LoginPage>();
  InputField& name = TextInput(scene, "inName", page, {120, 1040, 840, Theme::kButtonHeight}, "ui_login_name_hint");
  // The field stops taking input at the name rule's length (both count clusters).
  name.SetCharacterLimit(kNameLengthMax);
  login.inName = &name;
  login.txtNameError = &Label(scene, "txtNameError", page, {120, 1184, 840, 100}, "", Theme::kTypeSecondary,
                              TextAnchor::UpperCenter, Theme::kDanger);
  UseMeaningColour(login.txtNameError->gameObject(), &Theme::MeaningColours::loss);
  login.btnLogin = &TextButton(scene, "btnLogin", page, {240, 1320, 600, 150}, "ui_login_start");
  // The shared panels: the login page registers them for every screen.
  login.remindPanel = build.panels->Find(PanelName::MessagePanel)->GetComponent<Vexlo::VxPanelRemind>();
  login.checkPanel = build.panels->Find(PanelName::CheckPanel)->GetComponent<Vexlo::VxPanelCheck>();
  return page;
}

}  // namespace Tolvane::Game
