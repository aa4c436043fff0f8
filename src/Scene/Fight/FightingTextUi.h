#pragma once
// The fight page's text panel: three tabs over one area. Tab 0 is the combat
// log in a scroll view (all its lines, at most 99; it follows the newest line
// unless the player has scrolled up), tab 1 the player's attribute lines with
// the weapon lines, tab 2 both fighters' state lists side by side.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Fighting/FightingTextLog.h"
#include "Tolvane/Item/ItemSchema.h"

namespace Tolvane::Fight {

class FightingTextUi : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> logTextMenu;
  Engine::Ref<Engine::ScrollRect> logScroll;  // the log's scroll view (shown on tab 0)
  Engine::Ref<Engine::Text> playerInfoMenu;
  // The scroll view that holds playerInfoMenu, shown with its tab (unset:
  // the text's own object is).
  Engine::Ref<Engine::GameObject> playerInfoView;
  Engine::Ref<Engine::Text> playerStateMenu;
  Engine::Ref<Engine::Text> enemyStateMenu;
  Engine::Ref<Engine::GameObject> roleStateUi;
  Engine::Ref<Engine::Button> buttonMenu[3];

  // Follows `log` (the page's) and the service's buffer-list, kill and
  // kilometre notifications and the weapon in use.
  void Bind(FightingTextLog& log);

  void OnClickBtnMenu(int index);
  int SelectedTab() const { return tab_; }
  void ShowLog();
  void Reset();
  void UpdatePlayerInfo();
  void UpdatePlayerState(const std::vector<int64_t>& bufferIds);
  void UpdateEnemyState(const std::vector<int64_t>& bufferIds);
  void OnUpdateUsingWeapon(const ItemSchema& weapon);
  const std::vector<std::string>& weaponInfoList() const { return weaponInfoList_; }

 protected:
  void LateUpdate() override;

 private:
  FightingTextLog* log_ = nullptr;
  std::vector<std::string> weaponInfoList_;
  int tab_ = 0;
  bool logDirty_ = true;
  bool followNewest_ = true;  // the view stays at the newest line
  float contentHeight_ = -1;
};

}  // namespace Tolvane::Fight
