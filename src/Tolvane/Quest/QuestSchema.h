#pragma once
// One active quest: the quest row it counts for, its progress, the UTC date
// number of the day it was drawn, and its state (Started -> Completed when the
// count reaches the row's goal -> TurnedIn once the reward is collected).
#include <boost/describe.hpp>
#include <cstdint>

#include "Tolvane/Quest/QuestTypes.h"
#include "Tolvane/Table/Data/QuestTableData.h"

namespace Tolvane {

struct QuestConfig {
  static constexpr int32_t DayLoopCount = 5;   // daily quests drawn
  static constexpr int32_t WeekLoopCount = 3;  // weekly quests drawn
};

struct QuestSchema {
  int64_t questUid = 0;  // assigned by the record set
  int64_t questId = 0;
  int32_t costNumber = 0;
  int64_t dateId = 0;
  QuestState state = QuestState::Started;

  // A new quest is already reset: no row yet, count 0, drawn today.
  QuestSchema();

  // The quest's row (the table's lookup error for an id without one).
  const QuestTableData& Row() const;
  int32_t CompletedNumber() const { return Row().needNumber; }
  bool IsCompleted() const { return costNumber >= CompletedNumber(); }
  RunType runType() const { return Row().runType; }
  // A daily quest once the UTC date has moved past dateId; a weekly one once
  // the week (Monday to Sunday, UTC) that holds dateId has ended.
  bool IsTimeout() const;

  void Reset(int64_t questId);
  // Counts; 0 or less (SetNumber) or below 0 (AddNumber) raise ArgumentError.
  void SetNumber(int32_t number);
  void AddNumber(int32_t number);
  // The row to pay once the goal is reached (state TurnedIn); nothing before.
  const QuestTableData* Collect();
};
BOOST_DESCRIBE_STRUCT(QuestSchema, (), (questUid, questId, costNumber, dateId, state))

}  // namespace Tolvane
