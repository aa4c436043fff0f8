/*
 * Paints the Graphic on its own object with the colour that `role` selects from the current
 * palette, on waking and after each change event of ViewSettings.
 */
#include "Scene/Game/ThemeColour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Tolvane/Common/ViewSettings.h"

namespace Tolvane::Game {

void ThemeColour::Recolour() {
  Engine::Graphic* graphic = GetComponent<Engine::Graphic>();
  if (!graphic || !role) return;
  const int palette = static_cast<int>(ViewSettings::GetPalette());
  // A palette number outside 0 to 2, such as 3, reads entry 0.
  const Theme::MeaningColours& colours = *Theme::kPalettes[palette >= 0 && palette < 3 ? palette : 0];
  Engine::Color c = colours.*role;
  c.a = graphic->GetColor().a;
  graphic->SetColor(c);
}

void ThemeColour::Awake() {
  Recolour();
  Engine::Ref<ThemeColour> self(this);
  // The handler is not removed here, so it tests its Ref before use.
  ViewSettings::changedEvent().Add([self] {
    if (self) self->Recolour();
  });
}

ThemeColour& UseMeaningColour(Engine::GameObject& object, Engine::Color Theme::MeaningColours::*role) {
  ThemeColour& colour = object.AddComponent<ThemeColour>();
  colour.role = role;
  // During AddComponent `role` still held its default, so the colour is applied again.
  colour.Recolour();
  return colour;
}

}  // namespace Tolvane::Game
