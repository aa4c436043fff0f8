#pragma once
// The player's active quests (set "QuestSchema", key field "questUid"): five
// daily and three weekly quests drawn from the quest table at the first start,
// each redrawn once its day or week has passed, looked at when the service is
// first used in a run. Game events are reported here by their sources; every
// active quest whose row matches counts them.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Quest/QuestSchema.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

namespace Tolvane {

class QuestService {
 public:
  using Ptr = std::shared_ptr<QuestSchema>;

  static Vexlo::VxStringSet<QuestSchema>& questSet();
  // Raised with the quest whose reward was collected.
  static Engine::Event<const Ptr&>& updateQuestEvent();

  // Redraws the quests that have timed out.
  static void Refresh();
  static std::vector<Ptr> GetLoopArray(RunType runType);
  // Pays a completed quest's money and items once.
  static void ReceiveRewards(int64_t questUid);
  static std::vector<Ptr> FindAll(QuestType type, int64_t mapId);
  static std::vector<Ptr> FindAll(QuestType type, BasicValueType basicValueType);
  // Raises each quest's count to costNumber (quests already there are untouched).
  static void SetCostToArray(const std::vector<Ptr>& quests, int32_t costNumber);
  static void AddCostToArray(const std::vector<Ptr>& quests, int32_t costNumber);

  // +1 to the quests of the matching kind.
  static void DeadPlayer();
  static void AddCritical();
  static void AddMiss();
  static void KillEnemy();
  static void UpCareer();
  static void ChangeCareer();

  // The player's attribute reached `value` (a real value counts ×100, truncated).
  static void SetPlayerValue(BasicValueType type, int32_t value);
  static void SetPlayerValue(BasicValueType type, float value);
  // A merged item's attribute; a negative amount is not counted (logged).
  static void AddEquitValue(BasicValueType type, int32_t value);
  static void AddEquitValue(BasicValueType type, float value);
  // The distance reached on a map (kilometres × 10), and a map completed.
  // The map quests of that map and those of any road (map 0) count.
  static constexpr int64_t kAnyRoad = 0;
  static void MoveMap(int64_t mapId, int32_t km);
  static void CompleteMap(int64_t mapId);
};

}  // namespace Tolvane
