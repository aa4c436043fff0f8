/*
 * Holds a ground probe that casts a ray every frame, and a one-way platform that runs on a
 * countdown. On the platform, a touch on the bottom collider starts waitSec, and Update counts it
 * down and restores the top collider.
 */
#include "Vexlo/Stageworks/3D/CheckCollisionBelow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Vexlo/Stageworks/3D/VxCollider3d.h"

namespace Vexlo {

void CheckCollisionBelow::Update() {
  Engine::RaycastHit hit;
  // Cleared first so that the early returns report no contact.
  isCollision_ = false;
  if (!Engine::Physics::Raycast(transform().Position(), {0, -1, 0}, hit, rayLength)) return;
  Engine::GameObject* object = hit.gameObject();
  if (!object || object->Tag() != tagName) return;
  isCollision_ = true;
  OnHit(*object);
  triggerEvent.Raise(hit);
}

void CollisionBottomClose::Awake() {
  if (!colliderBottom) return;
  Engine::Ref<CollisionBottomClose> self = this;
  colliderBottom->enterEvent.Add([self](Engine::GameObject* other) {
    if (self) self->OnBottomEnter(other);
  });
}

void CollisionBottomClose::OnBottomEnter(Engine::GameObject* other) {
  if (!other || (!colliderTag.empty() && colliderTag != other->Tag())) return;
  if (colliderTop) colliderTop->SetColliderEnable(false);
  // A further touch during the wait starts the full time again.
  waitSec = waitMaxSec;
}

void CollisionBottomClose::Update() {
  if (waitSec <= 0) return;
  waitSec -= Engine::Time::DeltaTime();
  // Reached only while counting, so the collider is restored once. With frames of 0.2 seconds, 0.5
  // falls to 0.3, 0.1 and then below zero on the third.
  if (waitSec <= 0 && colliderTop) colliderTop->SetColliderEnable(true);
}

}  // namespace Vexlo
