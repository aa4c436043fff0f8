/*
 * Gives quests three enums with fixed 32-bit values, each followed by a describe list that lets
 * code walk its enumerators and their names.
 */
#pragma once
// What quests count, how they repeat and where they stand.
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tolvane {

enum class RunType : int32_t { None = 0, DayLoop = 1, WeekLoop = 2 };
BOOST_DESCRIBE_ENUM(RunType, None, DayLoop, WeekLoop)

enum class QuestType : int32_t {
  None = 0,
  CountDead = 101,
  CountCritical = 102,
  CountMiss = 103,
  CountEnemyKill = 104,
  CountCareerUp = 105,
  CountCareerChange = 106,
  OverPlayerValue = 200,
  EquipUpValue = 300,
  MapMove = 401,
  MapComplete = 402,
};
// A describe list is separate from its enum: an enumerator added above but not here still
// compiles, yet reflection does not see it.
BOOST_DESCRIBE_ENUM(QuestType, None, CountDead, CountCritical, CountMiss, CountEnemyKill, CountCareerUp,
                    CountCareerChange, OverPlayerValue, EquipUpValue, MapMove, MapComplete)

enum class QuestState : int32_t {
  NotStarted = 0,
  Started = 1,
  InProgress = 2,
  Completed = 3,
  TurnedIn = 4,
  Failedx = 5
};
BOOST_DESCRIBE_ENUM(QuestState, NotStarted, Started, InProgress, Completed, TurnedIn, Failedx)

}  // namespace Tolvane
