#pragma once
// The walks of tolvane-sim, played by the game's own code: the fight service
// drives the fighters every frame and the fight screen's paced display (the
// same unit the screen uses) shows their records and decides the deaths.
// Everything runs on the current store and the services built on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/tolvane-sim/SimOptions.h"
#include "Tolvane/Fighting/FightingService.h"

namespace Tolvane::Sim {

struct WalkResult {
  FightingEndType endType = FightingEndType::BackFighting;
  int32_t kmReached = 0;  // the kilometre of the last encounter
  int32_t kills = 0;
  int64_t exp = 0;
  std::vector<int64_t> drops;  // item ids, in the order they dropped
  double simulatedSeconds = 0;
  bool timedOut = false;  // left after the longest simulated time allowed
  // Seconds into the walk of its tenth kill (the boss of kilometre 10), or -1.
  double tenthKillSeconds = -1;
};

struct Summary {
  int32_t walks = 0;
  double kmMedian = 0, kmMin = 0, kmMax = 0, kmP25 = 0, kmP75 = 0;
  double deathRate = 0;       // share of walks ended by the player's death
  double completionRate = 0;  // share of walks that covered the distance
  double simulatedSeconds = 0;
  int64_t exp = 0;
  double expPerHour = 0;  // experience per simulated hour
};
Summary Summarize(const std::vector<WalkResult>& walks);

// Applies the character options to the store's records through the services,
// then restarts the runtime so that every service loads them as at a new start.
// A career, skill or item id without a row raises the table's error.
void ApplyCharacter(const CharacterOptions& character);

// Makes `mapId` the selected map, unlocking it first when it is not.
void SelectMap(int64_t mapId);

// The experience at which a career is at `level` (Engine::Error beyond the level table).
int32_t ExpForLevel(int32_t level);

class WalkRunner {
 public:
  static constexpr int FRAMES_PER_SECOND = 60;

  // Builds the display against the services now running (make a new runner
  // after a runtime restart).
  WalkRunner();
  ~WalkRunner();
  WalkRunner(const WalkRunner&) = delete;
  WalkRunner& operator=(const WalkRunner&) = delete;

  // Receives every combat log line, and the end message of each walk.
  std::function<void(const std::string&)> logLine;

  // One walk of `km` kilometres on the selected map, frame by frame until it
  // ends or `maxSeconds` of game time have passed (then the player leaves).
  // A bad map or distance raises the fight service's error before anything
  // is played.
  WalkResult RunWalk(int32_t km, double maxSeconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Tolvane::Sim
