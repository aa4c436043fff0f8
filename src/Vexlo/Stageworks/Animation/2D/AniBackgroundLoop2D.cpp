/*
 * Scrolls a material's main texture by adding velocity times frame time to an offset kept in the
 * component. At a velocity of 0.5, a frame of 0.02 s adds 0.01.
 */
#include "Vexlo/Stageworks/Animation/2D/AniBackgroundLoop2D.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"

namespace Vexlo {

void AniBackgroundLoop2D::Awake() {
  if (!material)
    if (auto* image = GetComponent<Engine::Image>()) material = image->GetMaterial();
}

void AniBackgroundLoop2D::SetSprite(Engine::Sprite sprite) {
  if (material) material->mainTexture = std::move(sprite);
}

void AniBackgroundLoop2D::Update() {
  const float dt = Engine::Time::DeltaTime();
  // The offset grows even with no material, so one assigned later joins at the running position.
  vecOffset_x += scrollVelocity_x * dt;
  vecOffset_y += scrollVelocity_y * dt;
  if (material) material->SetTextureOffset("_MainTex", {vecOffset_x, vecOffset_y});
}

void AniBackgroundLoop2D::OnDestroy() {
  if (material) material->SetTextureOffset("_MainTex", {0, 0});
}

}  // namespace Vexlo
