#pragma once
// Camera: the view of the 3-D scene, and the projections between world,
// viewport (0..1 across the screen, origin lower-left) and screen pixels.
// Perspective by field of view, or orthographic by half-height. The z of a
// projected point is its distance in front of the camera along its forward
// direction (negative behind it).
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/VectorMath.h"

namespace Engine {

class Scene;

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  Color backgroundColor{0, 0, 0, 1};

  // The first enabled camera tagged "MainCamera" in the current scene.
  static Camera* Main();
  static Camera* MainIn(Scene& scene);

  // Width over height of the screen.
  float Aspect() const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // `point.z` is the distance in front of the camera.
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const;

 private:
  Matrix4 View() const;  // camera space to world, without scale
};

}  // namespace Engine
