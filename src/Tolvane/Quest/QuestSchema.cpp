/*
 * Moves a quest through its states: Reset starts it, SetNumber and AddNumber change the count and
 * complete it at the goal, and Collect turns it in. The goal and the run type come from the
 * quest's table row at each call. Nothing here saves or announces a change.
 */
#include "Tolvane/Quest/QuestSchema.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxTimeHelper.h"

namespace Tolvane {
namespace {

int64_t Today() { return Vexlo::VxTimeHelper::ToNumberDate(Vexlo::DateTime::UtcNow()); }

[[noreturn]] void OutOfRange(int64_t questId, int32_t number) {
  throw Engine::ArgumentError(Engine::Format(
      "Specified argument was out of the range of valid values. (Parameter 'questId = {0}, number = {1}')", questId,
      number));
}

}  // namespace

QuestSchema::QuestSchema() : dateId(Today()) {}

const QuestTableData& QuestSchema::Row() const { return TableManager::quest().Find(questId); }

bool QuestSchema::IsTimeout() const {
  // dateId is a UTC date; the week it lies in ends at the next Monday (UTC),
  // as the weekly quests' texts promise.
  if (runType() == RunType::WeekLoop) return Vexlo::VxTimeHelper::CheckWeekEnded(dateId, Vexlo::WeekType::Monday);
  return Vexlo::VxTimeHelper::CheckCrossDay(dateId);
}

// questUid is left alone, so the quest keeps its identity in the record set while it counts for
// another row.
void QuestSchema::Reset(int64_t id) {
  questId = id;
  costNumber = 0;
  dateId = Today();
  state = QuestState::Started;
}

void QuestSchema::SetNumber(int32_t number) {
  if (number <= 0) OutOfRange(questId, number);
  // Looked up before the count changes, so an id without a row raises its error with the quest
  // untouched.
  const int32_t need = CompletedNumber();
  costNumber = number;
  if (costNumber >= need && state != QuestState::TurnedIn) state = QuestState::Completed;
}

void QuestSchema::AddNumber(int32_t number) {
  if (number == 0) return;
  if (number < 0) OutOfRange(questId, number);
  const int32_t need = CompletedNumber();
  const int64_t sum = int64_t{costNumber} + number;
  costNumber = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
  // A TurnedIn quest keeps its state; set back to Completed, it would be offered for claiming
  // again.
  if (costNumber >= need && state != QuestState::TurnedIn) state = QuestState::Completed;
}

// The pointer leads to the table's own row, which the caller must not free.
const QuestTableData* QuestSchema::Collect() {
  if (costNumber < CompletedNumber()) return nullptr;
  state = QuestState::TurnedIn;
  return &Row();
}

}  // namespace Tolvane
