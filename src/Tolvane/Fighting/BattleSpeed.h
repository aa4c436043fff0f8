#pragma once
// How fast a walk is watched: 1x, 2x or 4x. The fight page multiplies the
// game time it gives the walk and the time its panels pace their records by
// the same factor, so what is shown stays in step with what happened; at 1x
// both run on the frame's own time.
//
// Remembered in the store under its own key "BattleSpeedSchema" ({"speed":2});
// nothing else in the save changes. A stored text that cannot be read, or a
// factor that is not one of the three, is reported in the log and read as 1x;
// the stored text is left as it is until the player picks a speed.
#include <boost/describe.hpp>
#include <cstdint>

#include "Engine/Core/Event.h"

namespace Tolvane {

struct BattleSpeedSchema {
  int32_t speed = 1;
};
BOOST_DESCRIBE_STRUCT(BattleSpeedSchema, (), (speed))

class BattleSpeed {
 public:
  static constexpr int32_t SPEEDS[3] = {1, 2, 4};

  // The factor in use (read from the store at the first use).
  static int32_t Speed();
  // Sets and stores a factor; anything but 1, 2 or 4 is refused (false).
  static bool SetSpeed(int32_t speed);
  // 1 -> 2 -> 4 -> 1, stored.
  static int32_t NextSpeed();
  static bool IsSpeed(int32_t speed);
  // Raised with the new factor after each change.
  static Engine::Event<int32_t>& changedEvent();
};

}  // namespace Tolvane
