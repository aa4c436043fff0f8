#pragma once
// The player record: the character's name, the two currencies, the lives and
// the base attributes (the inherited BasicValue fields). Stored under
// "PlayerSchema"; crossUtcDay (the instant of the last life refill) is a
// run-time value only and is never stored.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Vexlo/Helper/VxDateTime.h"

namespace Tolvane {

struct PlayerSchema : BasicValue {
  int32_t lifeMax = 5;
  std::string name;
  int32_t money = 0;
  int32_t diamond = 0;  // diamonds: "coin" to the service, "crystal" on the screens
  int32_t life = 0;
  Vexlo::DateTime crossUtcDay;  // never set until the service sets it

  // A new player's base attributes; all others are 0.
  PlayerSchema();

  // false and 0 lives when 1 or fewer were left; otherwise one life less and true.
  bool SubLife();
  void ResetLife() { life = lifeMax; }
  PlayerSchema Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(PlayerSchema, (BasicValue), (lifeMax, name, money, diamond, life))

}  // namespace Tolvane
