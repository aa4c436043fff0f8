#pragma once
// Colliders: the shapes the physics step tests for touching each other and
// that ray casts hit. A box (size, centred on `center` in the object's
// space, turned and scaled with the object) or a sphere (radius scaled by the
// object's largest scale). Colliders do not push each other: there is no
// dynamics, only contact reports (CollisionHandler.h) and ray casts
// (Physics.h). A trigger collider reports trigger contacts instead of
// collisions.
#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/VectorMath.h"

namespace Engine {

struct RaycastHit;

class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on) { isTrigger_ = on; }
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }

  // The shape in world space.
  Vector3 WorldCenter() const;
  // Whether the ray meets the shape within maxDistance; the nearest meeting.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
  Vector3 center_{};
};

class BoxCollider : public Collider {
 public:
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }

  // World axes (unit) and half extents.
  std::array<Vector3, 3> Axes() const;
  Vector3 HalfExtents() const;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

 private:
  Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float WorldRadius() const;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

 private:
  float radius_ = 0.5f;
};

// Whether two colliders overlap (touching counts).
bool Overlaps(const Collider& a, const Collider& b);

}  // namespace Engine
