/*
 * Turns the state of the quest, career, skill and item services into badge counts, worked out
 * afresh on each call and not cached here. One shared State, reached through Get, subscribes to
 * those services and folds their differently typed events into a single event without arguments.
 */
#include "Tolvane/Common/BadgeService.h"

#include "Engine/Core/Runtime.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Item/NewItemService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

struct State {
  Engine::Event<> changedEvent;

  // The handlers capture this State by address and are not removed here, so it has to stay in
  // place for as long as the services can raise events; the static in Get keeps it there.
  State() {
    NewItemService::Init();
    auto changed = [this] { changedEvent.Raise(); };
    FightingService::endFightingEvent().Add([changed](FightingEndType) { changed(); });
    QuestService::updateQuestEvent().Add([changed](const QuestService::Ptr&) { changed(); });
    CareerService::updateCareerInfoEvent().Add([changed](int64_t) { changed(); });
    CareerService::skillPointsEvent().Add(changed);
    SkillService::upgradeSkillEvent().Add([changed](int64_t) { changed(); });
    ItemService::updateItemsEvent().Add([changed](const ItemService::Records&) { changed(); });
    NewItemService::changedEvent().Add(changed);
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

bool Ready(const QuestService::Ptr& quest) {
  if (!quest || quest->state == QuestState::TurnedIn) return false;
  if (!TableManager::quest().Exist(quest->questId)) return false;  // a row gone from the tables pays nothing
  return quest->IsCompleted();
}

}  // namespace

void BadgeService::Init() { Get(); }

int32_t BadgeService::QuestsReady() { return QuestsReady(RunType::DayLoop) + QuestsReady(RunType::WeekLoop); }

int32_t BadgeService::QuestsReady(RunType runType) {
  int32_t count = 0;
  for (const auto& quest : QuestService::GetLoopArray(runType))
    if (Ready(quest)) ++count;
  return count;
}

// Returns the whole balance as soon as one skill qualifies, not the number of skills: 3 points and
// a single qualifying skill give 3. Skills at LEVEL_MAX or without a table row are passed over.
int32_t BadgeService::SkillPointsToSpend() {
  const int32_t points = CareerService::SkillPoints();
  const int64_t careerId = CareerService::CareerUseId();
  if (points <= 0 || careerId <= 0) return 0;
  for (const auto& skill : SkillService::GetCareerSkills(careerId)) {
    if (skill->skillLv >= SkillSchema::LEVEL_MAX || !TableManager::skill().Exist(skill->skillId)) continue;
    if (!SkillService::CheckSubSkillPoint(skill->skillId)) return points;
  }
  return 0;
}

// The balance is tested once, not per career: with exactly OPEN_CAREER_POINTS and three closed
// careers the result is 3.
int32_t BadgeService::CareersToOpen() {
  if (CareerService::SkillPoints() < CareerService::OPEN_CAREER_POINTS) return 0;
  int32_t count = 0;
  for (const auto& career : CareerService::careerSet().ToArray())
    if (!career->isOpen) ++count;
  return count;
}

int32_t BadgeService::NewItems() { return NewItemService::Count(); }

Engine::Event<>& BadgeService::changedEvent() { return Get().changedEvent; }

}  // namespace Tolvane
