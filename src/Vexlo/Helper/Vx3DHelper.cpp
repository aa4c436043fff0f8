/*
 * Projects scene positions through the main camera, looked up afresh on each call.
 */
#include "Vexlo/Helper/Vx3DHelper.h"

#include "Engine/Core/Camera.h"
#include "Engine/Core/Transform.h"

namespace Vexlo {

bool Vx3DHelper::IsOnLeftSide(Engine::Vector3 position) {
  Engine::Camera* camera = Engine::Camera::Main();
  return camera && camera->WorldToScreenPoint(position).x < 0;
}

bool Vx3DHelper::IsInView(Engine::Vector3 worldPos) {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  const Engine::Vector3 view = camera->WorldToViewportPoint(worldPos);
  if (view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1) return false;
  const Engine::Vector3 to = worldPos - camera->transform().Position();
  const float length = to.Length();
  // At almost zero length the division below would have no usable direction.
  if (length < 0.00001f) return false;
  const Engine::Vector3 forward = camera->transform().Forward();
  // Points behind the camera can also project into 0..1, so the cosine's sign must reject them.
  return (to.x * forward.x + to.y * forward.y + to.z * forward.z) / length > 0;
}

}  // namespace Vexlo
