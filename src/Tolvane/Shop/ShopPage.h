#pragma once
// The shop page: the day's offers of one tier at a time (tabs low, mid,
// high), a buy question with the item's card and the price that will be
// charged, the messages for too little money or diamonds, and the button
// that shows a rewarded advertisement, credits diamondAdd diamonds and then
// waits (the countdown's default seconds) before it can be pressed again;
// the wait is stored, so a restart of the program does not end it.
#include <cstdint>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Tolvane/Shop/ShopType.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"
#include "Vexlo/Stageworks/Time/VxTimeCountdown.h"

namespace Tolvane {

class ShopPage : public Vexlo::VxPage {
 public:
  Engine::Ref<Vexlo::VxToggleGroup> shopTypeToggle;  // low, mid, high
  Engine::Ref<ItemMenu> itemMenu;
  Engine::Ref<Vexlo::VxPanelCheck> buyPanel;
  Engine::Ref<Engine::Button> btnAds;
  Engine::Ref<Engine::Text> txtAds;
  Engine::Ref<Vexlo::VxTimeCountdown> countdownAdsWait;  // its defaultSec is the wait
  int32_t diamondAdd = 10;
  Engine::Ref<Engine::Button> btnBack;
  Engine::Ref<Engine::GameObject> objEmpty;  // shown when the tier is sold out (optional)
  ShopType shopType = ShopType::Low;

  void ChangeType(int32_t index);
  void UpdateShopItems(const std::vector<int64_t>& itemIds);
  void OpenBuyPanel(const ItemPtr& item);
  // Locks and dims the offers the wallet cannot pay (they can still be pressed).
  void ShowPayable();
  void OnBuyItem(const ItemPtr& item);
  void OpenNotEnoughMoney(bool isMoney);
  void OnUpdateAdsTime(int32_t sec);
  void OnBtnAds();

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;
};

}  // namespace Tolvane
