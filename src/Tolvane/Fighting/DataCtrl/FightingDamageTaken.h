#pragma once
// A fighter's hit points and armour. Damage is taken by the armour first and
// only what the armour could not hold reaches the hit points. Only the player
// has armour: it starts at the White tier and climbs a tier each time the
// player has dealt enough damage (armour power) for the next one, refilling to
// that tier's size; when it breaks it falls straight back to NULL.
#include <array>
#include <boost/describe.hpp>
#include <cstdint>

#include "Tolvane/Fighting/DataCtrl/FightingTypes.h"
#include "Vexlo/Stageworks/Common/PowerData.h"

namespace Tolvane {

struct FightingDamageTaken {
  // Each tier's armour points, and the power needed to reach it, by ArmorType.
  static constexpr std::array<int32_t, 6> armorTypeMax = {0, 100, 300, 600, 1200, 3000};

  bool isPlayer = false;
  Vexlo::PowerData<int32_t> armor;
  int32_t armorPow = 0;  // power gathered towards the next tier
  int32_t armorInx = 0;  // the current tier, an ArmorType
  Vexlo::PowerData<int32_t> hp;

  int32_t HpNow() const { return hp.Now(); }
  void SetHpNow(int32_t value) { hp.SetNow(value); }  // no clamping
  int32_t HpMax() const { return hp.Max(); }
  int32_t ArmorNow() const { return armor.Now(); }
  int32_t ArmorMax() const { return armor.Max(); }
  bool IsDead() const { return HpNow() <= 0; }
  float HpPer() const { return hp.Percentage(); }
  float ArmorPer() const { return armor.Percentage(); }
  ArmorType armorType() const { return static_cast<ArmorType>(armorInx); }

  // Full hit points; the player also gets a full White armour. An enemy's
  // armour stays as it is (0/0 at NULL for its whole life); armour power is kept.
  void Init(int32_t hpMax, bool isPlayer);
  // Credits damage dealt by this fighter towards the next armour tier: at most
  // one tier per call, the surplus kept. An enemy, or a player already at Gold,
  // keeps no power.
  void AddArmorPow(int32_t power);
  // Takes damage armour first; true when the hit points would have gone below 0.
  bool Hurt(int32_t valSub);
};
BOOST_DESCRIBE_STRUCT(FightingDamageTaken, (), (isPlayer, armor, armorPow, armorInx, hp))

}  // namespace Tolvane
