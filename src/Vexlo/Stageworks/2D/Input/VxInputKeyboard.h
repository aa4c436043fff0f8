#pragma once
// VxInputKeyboard: the keyboard as the game pad. Every frame while the pad is
// on: a direction is held while its key or its arrow key is held (its event
// raised every such frame); A (or Space), B, X, Y, R, L fire once when their
// key goes down.
#include "Engine/Input/Key.h"
#include "Vexlo/Stageworks/2D/Input/VxInputBase.h"

namespace Vexlo {

class VxInputKeyboard : public VxInputBase {
 public:
  Engine::Key keyLeft = Engine::Key::A;
  Engine::Key keyRight = Engine::Key::D;
  Engine::Key keyUp = Engine::Key::W;
  Engine::Key keyDown = Engine::Key::S;
  Engine::Key keyA = Engine::Key::K;
  Engine::Key keyB = Engine::Key::L;
  Engine::Key keyX = Engine::Key::J;
  Engine::Key keyY = Engine::Key::I;
  Engine::Key keyR = Engine::Key::Q;
  Engine::Key keyL = Engine::Key::E;

 protected:
  void Update() override;
};

}  // namespace Vexlo
