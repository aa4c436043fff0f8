#pragma once
// One step of the level table: the experience from this level to the next, and
// the total at which the next level is reached. Rows are listed by ascending level.
#include <boost/describe.hpp>
#include <cstdint>

namespace Tolvane {

struct PlayerLvUpTableData {
  int64_t playerLv = 0;
  int32_t expUp = 0;
  int32_t expTotal = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerLvUpTableData, (), (playerLv, expUp, expTotal))

}  // namespace Tolvane
