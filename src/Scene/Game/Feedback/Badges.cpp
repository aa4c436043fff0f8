/*
 * Hangs badges on the lobby's buttons and the quest page's tabs, each with the function that
 * supplies its number. A button the page lacks is skipped. Both builders call BadgeService::Init
 * first, so neither relies on the other having run.
 */
#include "Scene/Game/Feedback/Badges.h"

#include "Scene/Game/Feedback/BadgeMark.h"
#include "Tolvane/Common/BadgeService.h"

namespace Tolvane::Game {

void BuildLobbyBadges(Engine::Scene& scene, LobbyPage& lobby) {
  BadgeService::Init();
  // QuestsReady can also take a run type, so its address does not serve as a function without
  // arguments; the lambda makes the plain call.
  if (lobby.buttonQuest) AddBadge(scene, lobby.buttonQuest->gameObject(), [] { return BadgeService::QuestsReady(); });
  if (lobby.buttonSkill) AddBadge(scene, lobby.buttonSkill->gameObject(), &BadgeService::SkillPointsToSpend);
  if (lobby.buttonJob) AddBadge(scene, lobby.buttonJob->gameObject(), &BadgeService::CareersToOpen);
  if (lobby.buttonItem) AddBadge(scene, lobby.buttonItem->gameObject(), &BadgeService::NewItems);
}

void BuildQuestTabBadges(Engine::Scene& scene, QuestPage& quest) {
  BadgeService::Init();
  if (quest.btnDay)
    AddBadge(scene, quest.btnDay->gameObject(), [] { return BadgeService::QuestsReady(RunType::DayLoop); });
  if (quest.btnWeek)
    AddBadge(scene, quest.btnWeek->gameObject(), [] { return BadgeService::QuestsReady(RunType::WeekLoop); });
}

}  // namespace Tolvane::Game
