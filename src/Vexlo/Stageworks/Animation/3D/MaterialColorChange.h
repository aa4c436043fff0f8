#pragma once
// MaterialColorChange: blends a renderer's material colour between a set
// colour and the colour it had at creation (the flash of a hit).
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SpriteRenderer.h"

namespace Vexlo {

class MaterialColorChange : public Engine::Component {
 public:
  Engine::Ref<Engine::Renderer> rend;  // the own object's when unset
  Engine::Color colorOriginal;
  Engine::Color colorSet;

  // Nothing without a renderer, or when the material has that colour already.
  void SetColor(Engine::Color color);
  // The material's alpha, clamped to 0..1.
  void SetAlpha(float alpha);
  // colorSet + (colorOriginal - colorSet) x val: 0 the set colour, 1 the original (not clamped).
  void GradientColor(float val);
  void ResetColor() { SetColor(colorOriginal); }

 protected:
  void Awake() override;
};

}  // namespace Vexlo
