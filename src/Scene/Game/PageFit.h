#pragma once
// Keeps the 1080 x 1920 reference of a page on any screen: scaled by width on
// screens taller than the reference (the extra height stays at the bottom),
// by height on wider ones (the column stays centred).
#include "Engine/Core/Component.h"

namespace Tolvane::Game {

class PageFit : public Engine::Component {
 public:
  void Refit();

 protected:
  void Awake() override { Refit(); }
  void Update() override { Refit(); }
};

}  // namespace Tolvane::Game
