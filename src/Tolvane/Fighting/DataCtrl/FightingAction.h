#pragma once
// The records a fighter emits for the fight screen: one attacker record for
// each action it performs, one defender record for each damage channel that
// reached it (or for the miss). A record names the state whose bars the screen
// redraws when it shows the record; the bars show that state as it is then.
#include <cstdint>
#include <memory>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/FightingDamageTaken.h"
#include "Tolvane/Fighting/DataCtrl/FightingTypes.h"

namespace Tolvane {

struct FightingActionBase {
  int64_t skillId = 0;             // 0: none
  std::vector<int64_t> bufferIds;  // the actor's buffers (attacker records only)
  std::shared_ptr<FightingDamageTaken> damageTaken;

  virtual ~FightingActionBase() = default;
  // True for an attacker record. Only the two record kinds answer.
  virtual bool IsAtker() const;
};

struct FightingActionAtker : FightingActionBase {
  int32_t restoreHp = 0;  // no rule of the fight sets it
  // While the actor is transformed: the career and enemy id of the opponent
  // whose picture stands for it (never negative; 0 when not transformed).
  int64_t turnIntoCareerId = 0;
  int64_t turnIntoEnemyId = 0;

  bool IsAtker() const override { return true; }
};

struct FightingActionDefer : FightingActionBase {
  int32_t hurtNumber = 0;  // 0 for a miss
  int32_t elementType = static_cast<int32_t>(ElementType::Null);
  int32_t hurtType = static_cast<int32_t>(HurtType::Hurt);
  int32_t updateElement = 0;  // icon of an immobilising skill that came with the attack

  bool IsAtker() const override { return false; }

  // Records the outcome, applies hurtNumber to `state` (armour first) and
  // names `state` as the record's state, in that order.
  void Set(HurtType type, const std::shared_ptr<FightingDamageTaken>& state);
  // A shallow copy: the buffer ids and the state are shared.
  std::shared_ptr<FightingActionDefer> Clone() const { return std::make_shared<FightingActionDefer>(*this); }
};

using FightingActionPtr = std::shared_ptr<FightingActionBase>;

}  // namespace Tolvane
