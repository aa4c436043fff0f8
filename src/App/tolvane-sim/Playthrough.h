#pragma once
// `tolvane-sim --play`: a whole game played by the services, walk after walk
// with the policy's choices in between, on the store now current. The game's
// clock is moved by each walk's and each pause's game time; when a new UTC day
// begins the runtime restarts, as a player opening the game the next day
// would, so the daily shop and the quest roll-overs follow.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "App/tolvane-sim/PlayActions.h"
#include "App/tolvane-sim/PlayPolicy.h"

namespace Tolvane::Sim {

// One line of the timeline: at each milestone, and for every whole simulated
// hour the state at the end of the walk that was under way at that hour.
struct TimelineRow {
  double hours = 0;
  std::string event;  // "hour", or the milestone ("map 2 unlocked", ...)
  int32_t walks = 0, deaths = 0;
  int64_t careerId = 0;
  int32_t careerLevel = 0, careersOpen = 0;
  int32_t levelsTotal = 0;   // the levels of all careers together
  int64_t mapsUnlocked = 0;  // the highest unlocked map id
  int64_t mapsCovered = 0;   // the highest map walked to its end
  int32_t money = 0, diamonds = 0;
  int64_t moneyEarned = 0, moneySpent = 0, diamondsEarned = 0, diamondsSpent = 0;
  std::vector<std::string> equipped;  // the item in each slot, kinds Head .. ReloadShell
};

struct PlayResult {
  std::vector<TimelineRow> timeline;
  bool finished = false;       // the last map was covered
  std::string stopReason;      // why the play stopped
  double hours = 0;            // simulated
  double firstBossHours = -1;  // when the first boss (kilometre 10 of map 1) fell, or -1
  int32_t walks = 0, deaths = 0;
  ActionTally actions;
  // Checks over the whole play: the lowest balances seen after any change,
  // and the items that were paid for more than once.
  int64_t lowestMoney = 0, lowestDiamonds = 0;
  int32_t itemsPaidTwice = 0;
};

struct PlayOptions {
  PlayPolicy policy;
  double hours = 100;  // stop after this much simulated time
  // Receives a line for each walk and each milestone (may be empty).
  std::function<void(const std::string&)> progress;
};

// Plays from the store's state (a new or given save); the services must be
// fresh (after a runtime restart) and the random source seeded.
PlayResult Play(const PlayOptions& options);

// Reports.
std::string TimelineText(const PlayResult& result, const PlayPolicy& policy, uint64_t seed);
std::string TimelineJson(const PlayResult& result, const PlayPolicy& policy, uint64_t seed);
// An SVG picture of the curve: maps unlocked and covered and the careers'
// levels together over the hours, and the money earned and spent.
std::string TimelineSvg(const PlayResult& result, const PlayPolicy& policy);

}  // namespace Tolvane::Sim
