/*
 * Converts points between world, viewport and screen space and builds picking rays. World points
 * go through the inverse of View() into camera space, where the projection is applied; the way
 * back undoes the projection first. Screen methods only scale by the current screen size and leave
 * the rest to the viewport methods.
 */
#include "Engine/Core/Camera.h"

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"

namespace Engine {

Camera* Camera::Main() {
  Scene* scene = Scene::CurrentOrNull();
  return scene ? MainIn(*scene) : nullptr;
}

Camera* Camera::MainIn(Scene& scene) {
  // When several cameras qualify, the order of FindComponents decides.
  for (Camera* c : scene.FindComponents<Camera>())
    if (c->Enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::Aspect() const {
  const int h = Application::ScreenHeight();
  // A screen without height counts as square, which avoids a division by zero.
  return h > 0 ? static_cast<float>(Application::ScreenWidth()) / static_cast<float>(h) : 1;
}

Matrix4 Camera::View() const { return Matrix4::TRS(transform().Position(), transform().EulerAngles(), {1, 1, 1}); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 p = View().Inverse().MultiplyPoint(world);
  const float aspect = Aspect();
  if (orthographic) {
    // With a half-height of 5, y = 5 maps to 1, the top edge, and y = -5 to 0.
    return {0.5f + p.x / (orthographicSize * aspect) * 0.5f, 0.5f + p.y / orthographicSize * 0.5f, p.z};
  }
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
  // Keeps the divisor away from zero for points in the camera's plane while preserving its sign.
  // The returned z is the unadjusted one.
  const float z = std::fabs(p.z) < 1e-6f ? (p.z < 0 ? -1e-6f : 1e-6f) : p.z;
  return {0.5f + p.x / (z * tanHalf * aspect) * 0.5f, 0.5f + p.y / (z * tanHalf) * 0.5f, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Application::ScreenWidth()), v.y * static_cast<float>(Application::ScreenHeight()),
          v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const float aspect = Aspect();
  Vector3 p;
  if (orthographic) {
    p = {(v.x - 0.5f) * 2 * orthographicSize * aspect, (v.y - 0.5f) * 2 * orthographicSize, v.z};
  } else {
    const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
    // The view widens with distance, so v.z scales x and y; at v.z = 0 every viewport point falls
    // on the camera's position.
    p = {(v.x - 0.5f) * 2 * v.z * tanHalf * aspect, (v.y - 0.5f) * 2 * v.z * tanHalf, v.z};
  }
  return View().MultiplyPoint(p);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  const float w = static_cast<float>(Application::ScreenWidth()), h = static_cast<float>(Application::ScreenHeight());
  // An empty screen yields viewport 0 instead of dividing by zero.
  return ViewportToWorldPoint({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z});
}

Ray Camera::ViewportPointToRay(Vector2 v) const {
  const Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  // Orthographic rays are parallel; perspective ones spread from the camera's position through the
  // near plane.
  if (orthographic) return {nearPoint, transform().Forward()};
  return {nearPoint, Normalized(nearPoint - transform().Position())};
}

Ray Camera::ScreenPointToRay(Vector2 s) const {
  const float w = static_cast<float>(Application::ScreenWidth()), h = static_cast<float>(Application::ScreenHeight());
  return ViewportPointToRay({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0});
}

}  // namespace Engine
