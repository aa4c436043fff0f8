/*
 * Registers shots that need little more than clicks from the login page or the lobby: login,
 * settings, careers, skills, quests and the debug overlay. Shots from a first start begin at the
 * login page, so those that show the lobby or a page behind it type a name and log in first.
 * Mid-game shots begin with a named player and press lobby buttons straight away. Where no button
 * leads to the wanted state, the steps call the component itself.
 */
#include "Scene/Game/Tour/LobbyShots.h"

#include "Engine/UI/InputField.h"
#include "Scene/Game/Debug/DebugOverlay.h"
#include "Vexlo/Stageworks/2D/Focus/VxKeyboardFocus.h"

namespace Tolvane::Game {

void AddLobbyShots(std::vector<TourShot>& shots) {
  shots.push_back({"login_first", SaveState::FirstStart, nullptr});
  shots.push_back({"login_refused", SaveState::FirstStart, [](TourStage& s) {
                     // Three spaces: the field is not empty, yet it holds no name to log in with.
                     s.Type("LoginPage/inName", "   ");
                     s.Press("LoginPage/btnLogin");
                   }});
  // Typing: the caret after an input method's composition, not yet committed.
  shots.push_back({"login_typing", SaveState::FirstStart, [](TourStage& s) {
                     // The committed text comes first, as Type replaces what the field holds. The
                     // field is then activated and handed the composition, which follows the name
                     // without becoming part of it.
                     s.Type("LoginPage/inName", "Ayla");
                     auto* input = s.GetScene().Find("LoginPage/inName")->GetComponent<Engine::InputField>();
                     input->ActivateInputField();
                     input->OnTextEditing("\u3042\u3084");
                     // Type and Press run frames themselves; the direct calls above do not, so the
                     // caret and composition need this step.
                     s.Step();
                   }});
  shots.push_back({"lobby_first", SaveState::FirstStart, [](TourStage& s) {
                     s.Type("LoginPage/inName", "Ayla");
                     s.Press("LoginPage/btnLogin");
                   }});
  // The longest name the rule takes, in wide characters: the top bar must hold it.
  shots.push_back({"lobby_long_name", SaveState::FirstStart, [](TourStage& s) {
                     // Sixteen Hangul syllables, which take three bytes each in UTF-8, 48 in all.
                     s.Type("LoginPage/inName", "가나다라마바사아자차카타파하가나");
                     s.Press("LoginPage/btnLogin");
                   }});
  shots.push_back({"lobby", SaveState::MidGame, nullptr});
  shots.push_back({"settings", SaveState::MidGame, [](TourStage& s) { s.Press("LobbyPage/buttonSetting"); }});
  // The keyboard's focus ring, on a page and on a panel.
  shots.push_back({"lobby_keyboard", SaveState::MidGame, [](TourStage& s) {
                     // Focus is given directly and nothing is pressed, so the lobby stays open
                     // with the ring on one of its buttons.
                     s.GetScene()
                         .Find("KeyboardFocus")
                         ->GetComponent<Vexlo::VxKeyboardFocus>()
                         ->Focus(s.GetScene().Find("LobbyPage/buttonJob"));
                   }});
  shots.push_back({"settings_keyboard", SaveState::MidGame, [](TourStage& s) {
                     // The panel is opened first, so that its language button can take the focus.
                     s.Press("LobbyPage/buttonSetting");
                     s.GetScene()
                         .Find("KeyboardFocus")
                         ->GetComponent<Vexlo::VxKeyboardFocus>()
                         ->Focus(s.GetScene().Find("Panels/SettingPanel/Box/btnLanguage"));
                   }});
  shots.push_back({"credits", SaveState::MidGame, [](TourStage& s) {
                     s.Press("LobbyPage/buttonSetting");
                     s.Press("Panels/SettingPanel/Box/btnCredits");
                   }});
  shots.push_back({"career_first", SaveState::FirstStart, [](TourStage& s) {
                     s.Type("LoginPage/inName", "Ayla");
                     s.Press("LoginPage/btnLogin");
                     s.Press("LobbyPage/buttonJob");
                   }});
  shots.push_back({"career", SaveState::MidGame, [](TourStage& s) { s.Press("LobbyPage/buttonJob"); }});
  shots.push_back({"skill", SaveState::MidGame, [](TourStage& s) { s.Press("LobbyPage/buttonSkill"); }});
  shots.push_back({"skill_upgrade", SaveState::MidGame, [](TourStage& s) {
                     s.Press("LobbyPage/buttonSkill");
                     // The upgrade button sits in a list row, Skill0 being the first, and is a
                     // VxButton, which Press would not find.
                     s.PressVx("SkillPage/skillMenu/Skill0/btnUpgrade");
                   }});
  // The mid-game save gives quest 0 its full number and quest i a share of need * i / 4: with 8
  // needed, quests 1 and 2 stand at 2 and 4.
  shots.push_back({"quest_day", SaveState::MidGame, [](TourStage& s) { s.Press("LobbyPage/buttonQuest"); }});
  shots.push_back({"quest_week", SaveState::MidGame, [](TourStage& s) {
                     s.Press("LobbyPage/buttonQuest");
                     // The weekly list is reached from the quest page, so that page has to be
                     // open.
                     s.Press("QuestPage/btnWeek");
                   }});
  // Without an overlay in the scene the steps do nothing, and the shot shows the plain lobby.
  shots.push_back({"debug_overlay", SaveState::MidGame, [](TourStage& s) {
                     if (Engine::GameObject* o = s.GetScene().Find("DebugOverlay"))
                       o->GetComponent<DebugOverlay>()->Show(true);
                   }});
}

}  // namespace Tolvane::Game
