#pragma once
// The money and diamonds of the player on a trading screen, kept current
// through the player service's events.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Tolvane {

class WalletText : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> txtMoney;
  Engine::Ref<Engine::Text> txtCrystal;

  void Show();

 protected:
  void Awake() override;
};

}  // namespace Tolvane
