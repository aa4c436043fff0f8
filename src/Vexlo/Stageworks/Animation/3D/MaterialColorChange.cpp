/*
 * Remembers a material's colour at creation and moves the material between it and a set colour.
 */
#include "Vexlo/Stageworks/Animation/3D/MaterialColorChange.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace Vexlo {

void MaterialColorChange::Awake() {
  if (!rend) rend = GetComponent<Engine::Renderer>();
  if (rend) colorOriginal = rend->GetMaterial()->color;
}

void MaterialColorChange::SetColor(Engine::Color color) {
  if (!rend) return;
  Engine::Material& material = *rend->GetMaterial();
  const Engine::Color c = material.color;
  const float d = (c.r - color.r) * (c.r - color.r) + (c.g - color.g) * (c.g - color.g) +
                  (c.b - color.b) * (c.b - color.b) + (c.a - color.a) * (c.a - color.a);
  // The squared distance over four channels is compared, so colours closer than 0.00001 count as
  // equal and nothing is written, colorSet included.
  if (d < 1e-10f) return;
  colorSet = color;
  material.color = color;
}

void MaterialColorChange::SetAlpha(float alpha) {
  if (rend) rend->GetMaterial()->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void MaterialColorChange::GradientColor(float val) {
  if (!rend) return;
  // With a set red of 0.2 and an original of 1, val 0.25 gives 0.2 + 0.8 x 0.25 = 0.4.
  const Engine::Color o = colorOriginal, s = colorSet;
  rend->GetMaterial()->color = {s.r + (o.r - s.r) * val, s.g + (o.g - s.g) * val, s.b + (o.b - s.b) * val,
                                s.a + (o.a - s.a) * val};
}

}  // namespace Vexlo
