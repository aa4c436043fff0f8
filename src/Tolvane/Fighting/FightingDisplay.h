#pragma once
// The two panels' paced displays of a fight, wired to the fight service as
// the fight page wires its panels: each panel queues its fighter's records,
// the enemy panel starts every new enemy with a full bar, and the end of a
// walk empties both queues. Each fixed step shows the player's panel, then the
// enemy's. Made once and kept (the service's notifications have no removal;
// a display that is gone is no longer reached).
#include <memory>

#include "Tolvane/Fighting/FightingRolePacer.h"

namespace Tolvane {

class FightingDisplay {
 public:
  static constexpr float FIXED_STEP = 0.02f;

  FightingDisplay();
  FightingDisplay(const FightingDisplay&) = delete;
  FightingDisplay& operator=(const FightingDisplay&) = delete;

  FightingRolePacer& player() { return *player_; }
  FightingRolePacer& enemy() { return *enemy_; }

  // One fixed step of both panels.
  void FixedUpdate(float step = FIXED_STEP);
  // Empties both queues.
  void ExitFighting();

 private:
  std::shared_ptr<FightingRolePacer> player_;
  std::shared_ptr<FightingRolePacer> enemy_;
};

}  // namespace Tolvane
