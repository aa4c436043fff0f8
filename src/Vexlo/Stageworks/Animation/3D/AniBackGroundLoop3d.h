#pragma once
// Background movers: a renderer's texture scrolling (AniBackGroundLoop3d) and
// a parallax layer that follows a target's x (MoveBackground).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SpriteRenderer.h"

namespace Vexlo {

class AniBackGroundLoop3d : public Engine::Component {
 public:
  float scrollVelocity_x = 0, scrollVelocity_y = 0;  // texture widths per second
  std::shared_ptr<Engine::Material> material;        // the renderer's when unset

  void SetSpeed(float speed) { scrollVelocity_x = speed; }

 protected:
  void Awake() override;
  void Update() override;
};

class MoveBackground : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> objTarget;  // the followed object
  float moveSpeedX = 1;

  // Follows another object; the start positions stay as recorded.
  void SetTarget(Engine::GameObject* target) { objTarget = target; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  float startX_ = 0, targetStartX_ = 0;
};

}  // namespace Vexlo
