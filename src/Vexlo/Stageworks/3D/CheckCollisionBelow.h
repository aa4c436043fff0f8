#pragma once
// CheckCollisionBelow: every frame casts a ray straight down from the object,
// rayLength long, and reports whether it meets an object tagged tagName
// (standing on the ground).
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/Physics.h"

namespace Vexlo {

class CheckCollisionBelow : public Engine::Component {
 public:
  std::string tagName = "Untagged";
  float rayLength = 0.5f;
  bool isDrawGizmoRay = true;  // an editor aid; there is no scene editor here
  Engine::Event<const Engine::RaycastHit&> triggerEvent;

  bool isCollision() const { return isCollision_; }

 protected:
  // A hit of the tagged kind; empty here.
  virtual void OnHit(Engine::GameObject& hitObject) { (void)hitObject; }
  void Update() override;

 private:
  bool isCollision_ = false;
};

// A platform that lets objects pass from below: a touch on the bottom
// collider switches the top collider off for waitMaxSec seconds.
class VxCollider3d;

class CollisionBottomClose : public Engine::Component {
 public:
  static constexpr float waitMaxSec = 0.5f;
  Engine::Ref<VxCollider3d> colliderTop;
  Engine::Ref<VxCollider3d> colliderBottom;
  std::string colliderTag;  // "" lets every object through
  float waitSec = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnBottomEnter(Engine::GameObject* other);
};

}  // namespace Vexlo
