#pragma once
// What one walk earned, gathered from the services' notifications while the
// walk runs: the distance covered of the distance chosen, the enemies defeated
// (bosses apart), the experience given to the career in use and the levels it
// gained, the skill points, the money and the items found. The fight page
// begins a record just before it starts a walk; the walk's end closes it, and
// the result stays readable until the next walk begins. The result, reward and
// level-up displays read it; nothing here changes what the services store.
//
// Where each figure comes from:
//   kmChosen        FightingService::kmEnd() when the walk began
//   kmCovered       the kilometres whose enemy fell (a covered walk: all)
//   enemies/bosses  FightingService::deadEnemyEvent, a boss at every tenth km
//   exp             the experience each kill reported (deadEnemyEvent)
//   levels          the career in use's level now less its level at the start
//   skillPoints     CareerService::SkillPoints() now less at the start
//   money           PlayerService::GetMoney() now less at the start
//   items           FightingService::updateItemsEvent (the walk's found items)
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Item/ItemSchema.h"

namespace Tolvane {

struct WalkResult {
  FightingEndType endType = FightingEndType::BackFighting;
  bool ended = false;
  int32_t kmChosen = 0;
  int32_t kmCovered = 0;
  int32_t enemies = 0;  // bosses not counted here
  int32_t bosses = 0;
  int32_t exp = 0;
  int64_t careerId = 0;
  int64_t levelBefore = 0;
  int64_t levelAfter = 0;
  int32_t skillPoints = 0;
  int32_t money = 0;
  std::vector<std::shared_ptr<ItemSchema>> items;  // in the order found

  int64_t Levels() const { return levelAfter - levelBefore; }
};

class WalkRecord {
 public:
  // Starts a new record from the services as they are now.
  static void Begin();
  // The walk's figures: while it runs, as far as it has come; once it has
  // ended, as it ended. Before any walk, an empty result.
  static WalkResult Result();
  static bool IsRunning();
  // The career in use reached a new level during the walk (career id, level).
  static Engine::Event<int64_t, int64_t>& levelUpEvent();
};

}  // namespace Tolvane
