/*
 * Moves armour and hit points as damage arrives and as the fighter's own hits earn armour power.
 */
#include "Tolvane/Fighting/DataCtrl/FightingDamageTaken.h"

namespace Tolvane {

void FightingDamageTaken::Init(int32_t hpMax, bool player) {
  hp.Set(hpMax, hpMax);
  isPlayer = player;
  if (isPlayer) {
    armorInx = static_cast<int32_t>(ArmorType::White);
    const int32_t size = armorTypeMax[static_cast<size_t>(armorInx)];
    armor.Set(size, size);
  }
}

void FightingDamageTaken::AddArmorPow(int32_t power) {
  if (!isPlayer || armorInx >= static_cast<int32_t>(ArmorType::Gold)) {
    armorPow = 0;
    return;
  }
  // With 250 gathered, 100 more against a next size of 300 climbs one tier and keeps 50.
  armorPow += power;
  const int32_t next = armorTypeMax[static_cast<size_t>(armorInx + 1)];
  if (armorPow < next) return;
  armorPow -= next;
  armor.Set(next, next);
  ++armorInx;
}

bool FightingDamageTaken::Hurt(int32_t valSub) {
  // Read before the armour is reduced: 130 damage on 100 armour leaves 30 for the hit points.
  const int32_t before = armor.Now();
  armor.Sub(valSub);
  if (armorInx > static_cast<int32_t>(ArmorType::NULL_) && armor.Now() <= 0)
    armorInx = static_cast<int32_t>(ArmorType::NULL_);
  const int64_t rest = int64_t{valSub} - before;
  if (rest <= 0) return false;
  bool isOver = false;
  hp.Sub(static_cast<int32_t>(rest), isOver);
  return isOver;
}

}  // namespace Tolvane
