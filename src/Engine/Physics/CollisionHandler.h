#pragma once
// Contact reports. A component on a collider's object that derives from
// CollisionHandler hears, at each fixed step, when another collider starts
// touching (Enter), keeps touching (Stay, every step) and stops touching
// (Exit, also at once when either collider is disabled, deactivated or
// destroyed; a handler that is itself being switched off hears nothing). Between two
// solid colliders the collision callbacks run; when either is a trigger, the
// trigger callbacks run.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Collider;

struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<GameObject> gameObject;  // its object
  Vector3 point;               // a point between the two shapes
};

class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace Engine
