/*
 * Keeps the running tally of a walk in one state that subscribes to the fight service when first
 * used. Begin notes the starting values, kills add to the counts, and the remaining figures are
 * worked out as differences from the start.
 */
#include "Tolvane/Fighting/WalkRecord.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Player/PlayerService.h"

namespace Tolvane {
namespace {

// No career, or an id that is not found, counts as level 0.
int64_t CareerLevel(int64_t careerId) {
  const CareerService::Ptr career = careerId > 0 ? CareerService::careerSet().Find(careerId) : nullptr;
  return career ? career->CareerLv() : 0;
}

struct State {
  bool running = false;
  WalkResult result;
  int64_t levelSeen = 0;
  int32_t skillPointsBefore = 0;
  int32_t moneyBefore = 0;
  Engine::Event<int64_t, int64_t> levelUpEvent;

  State() {
    // The record listens for the whole run; it counts only while a walk runs.
    FightingService::deadEnemyEvent().Add([this](const std::string&, int32_t expAdd, int32_t) { OnKill(expAdd); });
    // Each list holds all the walk's finds so far, so it replaces the last one.
    FightingService::updateItemsEvent().Add([this](const FightingService::ItemList& items) {
      if (running) result.items = items;
    });
    FightingService::endFightingEvent().Add([this](FightingEndType type) { OnEnd(type); });
  }

  void OnKill(int32_t expAdd) {
    if (!running) return;
    // kmNow is still the fallen enemy's kilometre: a kill at 20 is a boss, at 21 an enemy.
    if (FightingService::kmNow() % 10 == 0)
      ++result.bosses;
    else
      ++result.enemies;
    result.exp += expAdd;
    const int64_t level = CareerLevel(result.careerId);
    // Announced once per kill with the level reached: a jump from 3 to 5 raises a single event
    // with 5.
    if (level > levelSeen) {
      levelSeen = level;
      levelUpEvent.Raise(result.careerId, level);
    }
  }

  void OnEnd(FightingEndType type) {
    if (!running) return;
    // The last reading of the services; later spending no longer alters the result.
    Fill();
    result.endType = type;
    result.ended = true;
    running = false;
  }

  // The figures that are read from the services rather than counted.
  void Fill() {
    result.kmCovered = std::min(result.enemies + result.bosses, result.kmChosen);
    result.levelAfter = CareerLevel(result.careerId);
    result.skillPoints = CareerService::SkillPoints() - skillPointsBefore;
    result.money = PlayerService::GetMoney() - moneyBefore;
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

}  // namespace

void WalkRecord::Begin() {
  State& s = Get();
  s.result = WalkResult{};
  s.result.kmChosen = FightingService::kmEnd();
  s.result.careerId = CareerService::CareerUseId();
  s.result.levelBefore = CareerLevel(s.result.careerId);
  // Without this the first kill would announce a level the career already had.
  s.levelSeen = s.result.levelBefore;
  s.skillPointsBefore = CareerService::SkillPoints();
  s.moneyBefore = PlayerService::GetMoney();
  s.running = true;
}

WalkResult WalkRecord::Result() {
  State& s = Get();
  // Money or points may have changed since the last kill, so a running walk is read afresh.
  if (s.running) s.Fill();
  return s.result;
}

bool WalkRecord::IsRunning() { return Get().running; }

Engine::Event<int64_t, int64_t>& WalkRecord::levelUpEvent() { return Get().levelUpEvent; }

}  // namespace Tolvane
