#pragma once
// The panel that closes a walk: the end message (its text as it stands: why
// the walk ended) with what the walk earned below it, read from the walk's
// record when the panel opens. Any tap dismisses it, like the message panel;
// what its confirm does comes with the opening (the fight page returns to the
// lobby).
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Fighting/WalkRecord.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"

namespace Tolvane {

class WalkResultPanel : public Vexlo::VxPanelRemind {
 public:
  static constexpr const char* kName = "WalkResultPanel";

  // One line of figures: its value text (the caption follows its key).
  Engine::Ref<Engine::Text> txtKm;
  Engine::Ref<Engine::Text> txtEnemies;
  Engine::Ref<Engine::Text> txtExp;
  Engine::Ref<Engine::Text> txtLevel;
  Engine::Ref<Engine::Text> txtSkillPoints;
  Engine::Ref<Engine::Text> txtMoney;
  // The found items' icons, left to right; the last slot's place shows
  // "+N" for the items past what fits.
  std::vector<Engine::Ref<Engine::Image>> itemIcons;
  Engine::Ref<Engine::Text> txtMoreItems;
  Engine::Ref<Engine::Text> txtNoItems;

  // The value texts of a result, in the current language.
  struct Lines {
    std::string km, enemies, exp, level, skillPoints, money;
  };
  static Lines LinesOf(const WalkResult& result);
  // Opens the panel on the walk's record; `back` runs when it is dismissed.
  static void Show(const std::string& endText, std::function<void()> back);

  void ShowResult(const WalkResult& result);

 protected:
  void OnOpen() override;
};

}  // namespace Tolvane
