#pragma once
// The login page: on a first start it asks for the character's name; the
// start button stores the name (when the rule accepts it, else it says why)
// and goes to the lobby. When the page first becomes active the starting
// weapon is given and equipped. It registers the shared message and check
// panels so that every screen can open them by name.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"

namespace Tolvane {

class LoginPage : public Vexlo::VxPage {
 public:
  Engine::Ref<Engine::InputField> inName;
  Engine::Ref<Engine::Button> btnLogin;
  Engine::Ref<Vexlo::VxPanelRemind> remindPanel;
  Engine::Ref<Vexlo::VxPanelCheck> checkPanel;
  Engine::Ref<Engine::Text> txtNameError;  // why a name was refused

  void OnBtnLogin();

 protected:
  void OnInit() override;
  void OnStart() override;
};

}  // namespace Tolvane
