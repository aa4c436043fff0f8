#pragma once
// Transform: where an object is, relative to its parent: local position,
// rotation (Euler angles in degrees, applied z, x, y) and scale; and from them
// the world position. The hierarchy itself is held by the GameObject; the
// parent and child operations here forward to it.
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/VectorMath.h"

namespace Engine {

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  // Position relative to the parent. For a RectTransform it is derived from
  // the anchors and the anchored position.
  virtual Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  Matrix4 LocalMatrix() const;
  Matrix4 LocalToWorld() const;
  Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }

  Vector3 Position() const { return LocalToWorld().TranslationPart(); }
  void SetPosition(Vector3 world);
  // The sum of the Euler angles up the hierarchy: exact for rotations about
  // one axis, an approximation otherwise.
  Vector3 EulerAngles() const;
  // The product of the scales up the hierarchy (exact without rotation).
  Vector3 LossyScale() const;
  Vector3 Forward() const { return Normalized(LocalToWorld().MultiplyVector({0, 0, 1})); }
  Vector3 Up() const { return Normalized(LocalToWorld().MultiplyVector({0, 1, 0})); }
  Vector3 Right() const { return Normalized(LocalToWorld().MultiplyVector({1, 0, 0})); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }

  Transform* Parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const;
  Transform* GetChild(size_t index) const;
  // The transform at a relative path of child names, or nothing.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

 private:
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace Engine
