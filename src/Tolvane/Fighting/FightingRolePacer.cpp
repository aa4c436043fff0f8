#include "Tolvane/Fighting/FightingRolePacer.h"

#include "Tolvane/Fighting/FightingService.h"

namespace Tolvane {
namespace {
// Float steps of 0.02 s never add up to exactly 0.2 s; what is left below this
// counts as run out, so a record shows every tenth step and not the eleventh.
constexpr float kStepTolerance = 1e-4f;
}  // namespace

void FightingRolePacer::OnEncounterEnemy(int64_t) {
  if (isPlayer) return;
  hpFill = 1;
  armorFill = 0;
}

void FightingRolePacer::OnRecordUnmade(const std::shared_ptr<FightingDamageTaken>& state) {
  if (unmadeState_ != state) unmadeState_ = state;
  actionList.emplace_back();
}

bool FightingRolePacer::FixedUpdate(float step) {
  if (actionList.empty()) return false;
  timeNow -= step;
  if (timeNow > kStepTolerance) return false;
  timeNow = ActionIntervalTime;
  const FightingActionPtr action = std::move(actionList.front());
  actionList.pop_front();
  if (const FightingDamageTaken* state = action ? action->damageTaken.get() : unmadeState_.get()) {
    hpFill = state->HpPer();
    armorFill = state->ArmorPer();
  }
  if (!action) {
    // An unmade record: nothing read it when it came, only its bars show.
  } else if (action->IsAtker()) {
    if (onAtkTarget) onAtkTarget(static_cast<const FightingActionAtker&>(*action));
  } else {
    const auto& defer = static_cast<const FightingActionDefer&>(*action);
    if (onAddHurts) onAddHurts(defer);
    addLogTextEvent.Raise(isPlayer, defer);
  }
  if (actionList.empty()) timeNow = 0;
  if (hpFill <= 0) {
    actionList.clear();
    deadEvent.Raise();
    if (isPlayer)
      FightingService::EndFighting(FightingEndType::Dead);
    else
      FightingService::killEnemy();
  }
  return true;
}

}  // namespace Tolvane
