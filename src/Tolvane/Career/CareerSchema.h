#pragma once
// One career (job class) of the player, keyed by its career-table id. Its
// level comes from its experience through the level table; an unopened career
// is at level 0 and adds nothing.
#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

namespace Tolvane {

struct CareerSchema {
  int64_t careerId = 0;
  int64_t lastLv = 1;  // the level last seen, to detect level gains
  int32_t exp = 0;
  bool isUse = false;
  bool isOpen = false;

  // 0 when not open; otherwise from the first level row whose expTotal exceeds
  // exp: that row's level less one, at least 1. Experience beyond the table
  // stays at the last row's level.
  int64_t CareerLv() const;
  // The total experience at which the next level is reached (the last row's
  // total beyond the table).
  int32_t ExpNextLvUp() const;
  // The career row's attributes, CareerLv times.
  BasicValue Value() const;
  // The careers whose predecessor this one is, in table order.
  std::vector<int64_t> NextOpenCareerIds() const;

  // Adds experience; reports a level gain to the quests (once, however many
  // levels) and gives the levels gained as skill points. True when the gain
  // leaves the career at or above its row's lastCareerLv (its successors open).
  bool AddExp(int32_t expAdd, int32_t& skillPointAdd, int32_t& expNow);
};
BOOST_DESCRIBE_STRUCT(CareerSchema, (), (careerId, lastLv, exp, isUse, isOpen))

}  // namespace Tolvane
