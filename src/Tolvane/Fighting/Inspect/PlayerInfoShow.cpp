/*
 * Gathers fight figures for inspection, copying what the services may rebuild and pointing at the
 * two long-lived fighters.
 */
#include "Tolvane/Fighting/Inspect/PlayerInfoShow.h"

#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Fighting/DataCtrl/FightingRole.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Skill/SkillService.h"

namespace Tolvane {

void PlayerInfoShow::Take() {
  careerValue = CareerService::GetTotalBasicValue();
  skillValue = SkillService::GetTotalBasicValue();
  basicValue = PlayerService::GatePlayerData();
  weaponValue = FightingService::GetUseWeaponValue();
  // Take can run repeatedly on one component; without this the rows would pile up.
  buffValues.clear();
  for (const BufferValue* b : FightingService::FightingRole(true))
    if (b) buffValues.push_back(*b);
  // Stays valid across walks, as the fighter object is reused.
  fightingValue = &FightingService::GetPlayerInfo();
}

void EnemyInfoShow::Take() { basicValue = &FightingService::GetEnemyInfo(); }

}  // namespace Tolvane
