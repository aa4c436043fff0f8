#pragma once
// Ray casts against the colliders of the current scene, and the physics step
// the frame loop runs after each fixed update.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/VectorMath.h"
#include "Engine/UI/UiRegistry.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Ref<Collider> collider;
  GameObject* gameObject() const;
};

namespace Physics {

// The nearest enabled collider the ray meets within maxDistance (triggers
// included unless told otherwise).
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f, bool hitTriggers = true);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, bool hitTriggers = true);
// Every collider met, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f, bool hitTriggers = true);

// Compares what touches now with the previous step and sends the contact
// callbacks; the frame loop calls it after every fixed update pass.
void Step(Scene& scene);
// Reports the end of every contact of a collider that is being disabled.
void EndContacts(Scene& scene, Collider& collider);

}  // namespace Physics

// The per-scene state: the enabled colliders and the pairs touching at the
// last step.
class PhysicsWorld {
 public:
  void Add(Collider* c);
  void Remove(Collider* c);
  std::vector<Collider*> Colliders() const;

 private:
  friend void Physics::Step(Scene& scene);
  friend void Physics::EndContacts(Scene& scene, Collider& collider);
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
  };
  RefList<Collider> colliders_;
  std::vector<Pair> touching_;
};

}  // namespace Engine
