#pragma once
// Developers' editor of money and lives: Add adds `number`, Update sets it,
// Remove changes nothing. One action per tick of isEdit, logged with the
// player's record and kept in lastResult.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Tolvane/Super/SuperTypes.h"

namespace Tolvane {

class PlayerSuper : public Engine::Component {
 public:
  CtrlType ctrlType = CtrlType::Add;
  PlayerAttributesType AttrType = PlayerAttributesType::Money;
  int32_t number = 0;
  bool isEdit = false;
  std::string lastResult;

  void Perform();

 protected:
  void Update() override;
};

}  // namespace Tolvane
