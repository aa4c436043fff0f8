/*
 * Setting a defender record's outcome also deals its damage, so hurtNumber must be filled in
 * before the call.
 */
#include "Tolvane/Fighting/DataCtrl/FightingAction.h"

#include "Engine/Core/Error.h"

namespace Tolvane {

bool FightingActionBase::IsAtker() const { throw Engine::Error("繼承者需過載 此成員"); }

void FightingActionDefer::Set(HurtType type, const std::shared_ptr<FightingDamageTaken>& state) {
  hurtType = static_cast<int32_t>(type);
  state->Hurt(hurtNumber);
  damageTaken = state;
}

}  // namespace Tolvane
