#pragma once
// The lobby, the home page of the navigation: one button per destination
// (map, careers, skills, shop, quests, equipment) and the settings button.
// A destination whose page the scene lacks says that it opens soon. While
// the lobby is shown the resident banner advertisement is up.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Tolvane/Lobby/LobbyUpUi.h"
#include "Tolvane/Lobby/PanSetting.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace Tolvane {

class LobbyPage : public Vexlo::VxPage {
 public:
  Engine::Ref<Engine::Button> buttonStart;
  Engine::Ref<Engine::Button> buttonJob;
  Engine::Ref<Engine::Button> buttonSkill;
  Engine::Ref<Engine::Button> buttonStore;
  Engine::Ref<Engine::Button> buttonQuest;
  Engine::Ref<Engine::Button> buttonItem;
  Engine::Ref<Engine::Button> buttonSetting;
  Engine::Ref<PanSetting> panSetting;
  Engine::Ref<LobbyUpUi> upUi;  // the top bar; refreshed when the lobby opens

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace Tolvane
