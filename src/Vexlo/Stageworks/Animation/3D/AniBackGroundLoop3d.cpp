/*
 * Moves backgrounds in two ways: by shifting a material's texture offset each frame, or by
 * shifting a whole layer against a target's movement.
 */
#include "Vexlo/Stageworks/Animation/3D/AniBackGroundLoop3d.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Vexlo {

void AniBackGroundLoop3d::Awake() {
  if (!material)
    if (auto* renderer = GetComponent<Engine::Renderer>()) material = renderer->GetMaterial();
}

void AniBackGroundLoop3d::Update() {
  if (!material) return;
  const float dt = Engine::Time::DeltaTime();
  // Read back from the material each frame, so scrolling continues from an offset set elsewhere.
  const Engine::Vector2 offset = material->MainTextureOffset();
  material->SetMainTextureOffset({offset.x + scrollVelocity_x * dt, offset.y + scrollVelocity_y * dt});
}

void MoveBackground::Start() {
  startX_ = transform().Position().x;
  if (objTarget) targetStartX_ = objTarget->transform().Position().x;
}

void MoveBackground::LateUpdate() {
  if (!objTarget) return;
  Engine::Vector3 p = transform().Position();
  // Worked out from the start positions, so no error builds up. At moveSpeedX 0.5, a target 10 to
  // the right of its start puts the layer 5 to the left of its own.
  p.x = startX_ - (objTarget->transform().Position().x - targetStartX_) * moveSpeedX;
  transform().SetPosition(p);
}

}  // namespace Vexlo
