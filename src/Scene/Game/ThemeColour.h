#pragma once
// Keeps a graphic (an image or a text) in one of the meaningful colours of
// the palette the player picked (Theme::MeaningColours): set when it is
// created and again at once whenever another palette is picked. Its alpha
// stays as it is.
#include "Engine/Core/Component.h"
#include "Scene/Game/Theme.h"

namespace Tolvane::Game {

class ThemeColour : public Engine::Component {
 public:
  Engine::Color Theme::MeaningColours::*role = &Theme::MeaningColours::life;

  // Puts the colour of the picked palette on the graphic now.
  void Recolour();

 protected:
  void Awake() override;
};

// Adds a ThemeColour of `role` to the graphic's object and colours it.
ThemeColour& UseMeaningColour(Engine::GameObject& object, Engine::Color Theme::MeaningColours::*role);

}  // namespace Tolvane::Game
