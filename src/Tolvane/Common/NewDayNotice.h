#pragma once
// The notice that a new UTC day has begun: new daily quests and new shop
// offers wait. Told once per day: at the first start of a day, or on the
// first look after midnight while the game runs (which also makes the
// day's quest and shop draws that a new start would make). The very first
// start of a game says nothing (everything is new then). The day last told
// is stored under "NewDayLocal"; a stored text that cannot be read counts as
// today (nothing is said, nothing else changes).
#include <boost/describe.hpp>
#include <cstdint>

namespace Tolvane {

struct NewDayLocal {
  int64_t dayNumber = 0;  // the date number of the day last told (0: never)
};
BOOST_DESCRIBE_STRUCT(NewDayLocal, (), (dayNumber))

class NewDayNotice {
 public:
  static constexpr const char* KEY = "NewDayLocal";

  // True once per new day: the caller tells the player. Marks the day told.
  static bool CheckNewDay();
};

}  // namespace Tolvane
