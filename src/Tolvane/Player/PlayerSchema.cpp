/*
 * Sets the base attributes of a new player and spends lives, where losing the last one already
 * returns false.
 */
#include "Tolvane/Player/PlayerSchema.h"

namespace Tolvane {

PlayerSchema::PlayerSchema() {
  hpMax = 100;
  physicsAtk = 1;
  physicsDef = 1;
  critHarmRate = 0.05f;
  hitRate = 1.0f;
  roundsPerMinute = 1.0f;
  reload = 1.0f;
  atkSpeed = 1.0f;
}

bool PlayerSchema::SubLife() {
  if (life <= 1) {
    life = 0;
    return false;
  }
  life -= 1;
  return true;
}

}  // namespace Tolvane
