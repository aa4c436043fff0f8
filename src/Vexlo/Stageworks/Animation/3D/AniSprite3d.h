#pragma once
// AniSprite3d: an Ani3d whose alpha curve fades a sprite renderer.
#include "Engine/Core/Ref.h"
#include "Engine/Core/SpriteRenderer.h"
#include "Vexlo/Stageworks/Animation/3D/Ani3d.h"

namespace Vexlo {

class AniSprite3d : public Ani3d {
 public:
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;  // the own object's when unset

 protected:
  void OnAwake() override;
  void UpdateAlphaChild(float alphaNow) override;
};

}  // namespace Vexlo
