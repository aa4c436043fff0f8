#pragma once
// AniBackgroundLoop2D: scrolls a screen image's texture every frame (the
// moving backdrop of the fight). The offset is reset when the component
// ends, as the material may be shared.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Material.h"
#include "Engine/Core/Sprite.h"

namespace Vexlo {

class AniBackgroundLoop2D : public Engine::Component {
 public:
  float scrollVelocity_x = 0, scrollVelocity_y = 0;  // texture widths per second
  std::shared_ptr<Engine::Material> material;        // the image's when unset
  float vecOffset_x = 0, vecOffset_y = 0;

  // Makes `sprite` the material's texture.
  void SetSprite(Engine::Sprite sprite);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Vexlo
