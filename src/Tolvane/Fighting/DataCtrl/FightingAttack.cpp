/*
 * Turns the attacker's attributes into one outgoing attack, rolling the critical hit once, so
 * every repetition of the action shares its result.
 */
#include "Tolvane/Fighting/DataCtrl/FightingAttack.h"

#include "Vexlo/Helper/VxRand.h"

namespace Tolvane {

void FightingAttack::CountAtk(const SkillTableData& skill, const BufferValue& value) {
  skillId = skill.skillId;
  if (!skill.IsAtkOpponent()) return;
  hitRate = value.hitRate;
  const float r = Vexlo::VxRand::Next(0.0f, 1.0f);
  // The draw stays below 1, so a critRate of 1 crits every time and 0 never does.
  isCrit = r < value.critRate;
  if (isCrit) {
    // Single precision, truncated toward zero: 7 at +50 % is 10.
    const float raised = (1.0f + value.critHarmRate) * static_cast<float>(value.physicsAtk);
    physicsAtk = static_cast<int32_t>(raised);
  } else {
    physicsAtk = value.physicsAtk;
  }
  fireAtk = value.fireAtk;
  metalAtk = value.metalAtk;
  woodAtk = value.woodAtk;
  soilAtk = value.soilAtk;
  waterAtk = value.waterAtk;
}

}  // namespace Tolvane
