#pragma once
// Tells the player, in the message panel, that a new day has brought new
// quests and shop offers (NewDayNotice): at the first frame, then once a
// second while the game runs, never in the middle of a walk nor before the
// player has a name (the notice waits for the next look).
#include "Engine/Core/Component.h"

namespace Tolvane::Game {

class NewDayWatch : public Engine::Component {
 public:
  static constexpr float kLookSeconds = 1;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Look();
  float sinceLook_ = 0;
};

}  // namespace Tolvane::Game
