#pragma once
// Developers' editor of money and lives: Add adds `number`, Update sets it,
// Remove changes nothing. One action per tick of isEdit, logged with the
// player's record and kept in lastResult.
#include <cstdint>

#include "Tolvane/Super/SuperEditor.h"

namespace Tolvane {

class PlayerSuper : public SuperEditor {
 public:
  PlayerAttributesType AttrType = PlayerAttributesType::Money;
  int32_t number = 0;

  void Perform() override;
};

}  // namespace Tolvane
