#pragma once
// What waits for the player, counted from the services as they are: quests
// finished and not yet claimed (per day and week tab), unspent skill points
// that can buy a level, careers that can be opened now, and items not yet
// looked at. The badges on the lobby's buttons and the tabs read these
// counts; changedEvent is raised whenever a service announces a change that
// may move one of them (a walk ended, a quest claimed, a career switched,
// skill points gained or spent, a skill level bought, the inventory or the
// new items changed), and the badges also look again when a page opens.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Tolvane/Quest/QuestTypes.h"

namespace Tolvane {

class BadgeService {
 public:
  // Starts listening (and the new-items service with it).
  static void Init();

  static int32_t QuestsReady();                 // both tabs
  static int32_t QuestsReady(RunType runType);  // one tab
  // The free points, when they buy a level of a skill of the career in use; else 0.
  static int32_t SkillPointsToSpend();
  // Opened-for-the-asking careers: unlocked, not opened, and the points are there.
  static int32_t CareersToOpen();
  static int32_t NewItems();

  static Engine::Event<>& changedEvent();
};

}  // namespace Tolvane
