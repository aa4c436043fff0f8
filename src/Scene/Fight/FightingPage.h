#pragma once
// The page on which a walk is fought and watched. Opening it starts the walk
// on the distance the map page chose; every frame drives the fight service,
// every fixed step shows the fighters' records at their measured pace, both
// scaled by the battle speed. When the walk ends, the message panel says why
// and its OK returns to the lobby. The exit button and the Escape key leave
// the walk the same way (an end message, the found items kept). The end
// message comes with the walk's result (WalkRecord) in its own panel.
//
// Sections: page hooks; service handlers; the end message; battle speed.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scene/Fight/FightingRoleUi.h"
#include "Scene/Fight/FightingTextUi.h"
#include "Tolvane/Fighting/FightingDisplay.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Fighting/FightingTextLog.h"
#include "Tolvane/Fighting/WalkResultPanel.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace Tolvane::Fight {

class FightingPage : public Vexlo::VxPage {
 public:
  Engine::Ref<Engine::Text> txtKm;
  Engine::Ref<Engine::Text> txtUsingWeapon;
  Engine::Ref<Engine::Text> txtArmsCount;
  Engine::Ref<FightingRoleUi> player;
  Engine::Ref<FightingRoleUi> enemy;
  Engine::Ref<FightingTextUi> logTextUi;
  Engine::Ref<ItemMenu> itemMenu;  // the items found in this walk, newest first
  Engine::Ref<Engine::Text> txtFound;
  Engine::Ref<Engine::Button> buttonExit;
  Engine::Ref<Engine::Button> buttonSpeed;
  Engine::Ref<Engine::Image> imgBackground;
  Engine::Ref<WalkResultPanel> resultPanel;  // the end message with what the walk earned

  FightingDisplay& Display() { return *display_; }
  FightingTextLog& Log() { return *log_; }
  bool EndMessageShown() const { return endShown_; }

  // ---- service handlers ----
  void UpdateKm(int32_t kmNow, int32_t kmMax);
  void OnUpdateUsingWeapon(const ItemSchema& item);
  void OnUpdateArmsCount(int32_t armsCount);
  void OnUpdateItems(const FightingService::ItemList& items);
  void OnEndFighting(FightingEndType type);
  // Confirming the end message: to the lobby.
  void OnBackPage();
  // Leaves the walk now running (the exit button, the Escape key).
  void ExitWalk();
  void ShowSpeed();

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;
  void OnClose() override;
  void OnUpdate() override;
  void FixedUpdate() override;
  bool OnBackKey() override;

 private:
  void ShowMessage(const std::string& text);
  std::unique_ptr<FightingDisplay> display_;
  std::unique_ptr<FightingTextLog> log_;
  bool endShown_ = false;
  bool walking_ = false;  // a walk this page started runs (the service is driven only then)
};

}  // namespace Tolvane::Fight
