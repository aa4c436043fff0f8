#pragma once
// Puts the player's view settings on the screens: the text size becomes the
// engine's text scale (every text follows at once and the layouts reflow),
// and the palette the theme's colours in use. One lives on the shared panels'
// root from the scene's start; the scale and palette go back to the plain
// ones when it is destroyed with the scene.
#include "Engine/Core/Component.h"

namespace Tolvane::Game {

class ViewLook : public Engine::Component {
 public:
  // Applies the stored settings now (the scene's builder calls it first, so
  // the first layout already has them).
  static void Apply();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tolvane::Game
