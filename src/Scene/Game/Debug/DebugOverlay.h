#pragma once
// The developers' overlay of a development build: F12 shows and hides it.
// It holds the three editors (careers, items, money and lives) with a row of
// fields each — the action, the id or attribute, the number, and "Edit",
// which sets the editor's fields and its edit flag — and the fight
// inspectors' values, refreshed while it is shown.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scene/Game/GameScene.h"
#include "Tolvane/Fighting/Inspect/PlayerInfoShow.h"
#include "Tolvane/Super/CareerSuper.h"
#include "Tolvane/Super/ItemSuper.h"
#include "Tolvane/Super/PlayerSuper.h"

namespace Tolvane::Game {

class DebugOverlay : public Engine::Component {
 public:
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<CareerSuper> careerSuper;
  Engine::Ref<ItemSuper> itemSuper;
  Engine::Ref<PlayerSuper> playerSuper;
  Engine::Ref<PlayerInfoShow> playerInfo;
  Engine::Ref<EnemyInfoShow> enemyInfo;
  Engine::Ref<Engine::Text> txtResult;
  Engine::Ref<Engine::Text> txtInspect;

  bool IsShown() const { return canvas && canvas->Enabled(); }
  void Show(bool shown);
  // Writes the inspectors' values into txtInspect.
  void RefreshInspectors();

 protected:
  void Update() override;

 private:
  float refreshIn_ = 0;
};

// Builds the overlay (hidden) when this is a development build.
void BuildDebugOverlay(GameBuild& build);

}  // namespace Tolvane::Game
