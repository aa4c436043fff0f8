#pragma once
// What an attacker sends for one action: the attack of the six damage
// channels, whether the physical channel is a critical hit, the hit rate and
// the skill used. `damageTaken` is the attacker's own state, credited with
// armour power for the damage it deals.
#include <cstdint>
#include <memory>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Fighting/DataCtrl/FightingDamageTaken.h"
#include "Tolvane/Table/Data/SkillTableData.h"

namespace Tolvane {

struct FightingAttack {
  float hitRate = 0;  // percent points
  bool isCrit = false;
  int32_t physicsAtk = 0;
  int32_t fireAtk = 0;
  int32_t metalAtk = 0;
  int32_t woodAtk = 0;
  int32_t soilAtk = 0;
  int32_t waterAtk = 0;
  int64_t skillId = 0;  // 0: a normal attack
  std::shared_ptr<FightingDamageTaken> damageTaken;

  // Fills the attack from `value`, the attacker's current attributes with the
  // skill's already added. `skill` is the skill row, or a default row (id 0)
  // for a normal attack. A skill that carries no attack leaves every attack at
  // 0 and draws nothing. One crit draw from [0, 1) in hundredths against
  // critRate; a crit raises only the physical attack, by critHarmRate.
  void CountAtk(const SkillTableData& skill, const BufferValue& value);
};

}  // namespace Tolvane
