/*
 * Gives the curve animation its position and size through a RectTransform, which the getters and
 * setters reach by way of Rect().
 */
#include "Vexlo/Stageworks/Animation/2D/Ani2d.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {

void Ani2d::OnAwake() {
  if (!rectTran) rectTran = rectTransform();
}

// Repeats the lookup of OnAwake, so it also works when rectTran was still empty then, and throws
// rather than return a null reference.
Engine::RectTransform& Ani2d::Rect() {
  if (!rectTran) rectTran = rectTransform();
  if (!rectTran) throw Engine::Error("Can not find RectTransform, nodeObject.name = " + gameObject().Name());
  return *rectTran;
}

Engine::Vector3 Ani2d::GetPosOriginal() { return Rect().LocalPosition(); }

Engine::Vector3 Ani2d::GetSizeOriginal() {
  const Engine::Vector2 size = Rect().Size();
  return {size.x, size.y, 0};
}

void Ani2d::SetLocalPosition(Engine::Vector3 vecNew) { Rect().SetLocalPosition(vecNew); }

void Ani2d::SetSize(Engine::Vector3 vecSize) {
  Engine::RectTransform& rect = Rect();
  // Width and height are set one axis at a time; vecSize.z is ignored.
  rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, vecSize.x);
  rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, vecSize.y);
}

}  // namespace Vexlo
