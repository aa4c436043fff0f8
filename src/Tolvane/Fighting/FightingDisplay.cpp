#include "Tolvane/Fighting/FightingDisplay.h"

#include "Tolvane/Fighting/FightingService.h"

namespace Tolvane {

FightingDisplay::FightingDisplay()
    : player_(std::make_shared<FightingRolePacer>(true)), enemy_(std::make_shared<FightingRolePacer>(false)) {
  std::weak_ptr<FightingRolePacer> player = player_;
  std::weak_ptr<FightingRolePacer> enemy = enemy_;
  FightingService::GetPlayerInfo().AddRecordSink(player_);
  FightingService::GetEnemyInfo().AddRecordSink(enemy_);
  FightingService::encounterEnemyEvent().Add([player, enemy](int64_t enemyId) {
    if (auto p = player.lock()) p->OnEncounterEnemy(enemyId);
    if (auto e = enemy.lock()) e->OnEncounterEnemy(enemyId);
  });
  FightingService::endFightingEvent().Add([player, enemy](FightingEndType) {
    if (auto p = player.lock()) p->ExitFighting();
    if (auto e = enemy.lock()) e->ExitFighting();
  });
}

void FightingDisplay::FixedUpdate(float step) {
  // Shared ownership for the step: a death may end the walk and clear the
  // other panel, never free it.
  std::shared_ptr<FightingRolePacer> player = player_;
  std::shared_ptr<FightingRolePacer> enemy = enemy_;
  // The player goes first: if both would be shown dead in this step, the player's death ends the
  // walk and empties the enemy's queue, so no kill is paid out.
  player->FixedUpdate(step);
  enemy->FixedUpdate(step);
}

void FightingDisplay::ExitFighting() {
  player_->ExitFighting();
  enemy_->ExitFighting();
}

}  // namespace Tolvane
