#pragma once
// VxInputVirtualUI: on-screen buttons as the game pad. The direction buttons
// are held while pressed (their events raised every such frame); the A B X Y
// L R buttons fire on their clicks. Every button is optional.
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Input/VxInputBase.h"

namespace Vexlo {

class VxInputVirtualUI : public VxInputBase {
 public:
  Engine::Ref<VxButton> btnLeft, btnRight, btnUp, btnDown;
  Engine::Ref<VxButton> btnA, btnB, btnX, btnY, btnR, btnL;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Vexlo
