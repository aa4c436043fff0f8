#pragma once
// VAnimation: the base of everything that can be played (curve, frame and
// bar animations, countdowns). The four operations do nothing here.
#include "Engine/Core/Component.h"

namespace Vexlo {

class VAnimation : public Engine::Component {
 public:
  virtual void Play() {}
  virtual void Pause() {}
  virtual void Stop() {}
  virtual void Replay() {}
};

}  // namespace Vexlo
