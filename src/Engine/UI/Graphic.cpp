/*
 * Supplies what drawing widgets share: the final colour, visibility, hit testing and the box in
 * world space. The geometry methods go through RequireRect, which throws an error naming the
 * object when it has no RectTransform.
 */
#include "Engine/UI/Graphic.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

Color Graphic::DrawnColor() const {
  Color c = color_ * tint_;
  if (material_) c = c * material_->color;
  return c;
}

std::shared_ptr<Material> Graphic::GetMaterial() {
  // Reading creates the material, so code that only wants to look should use HasMaterial or
  // MaterialOrNull.
  if (!material_) material_ = std::make_shared<Material>();
  return material_;
}

Canvas* Graphic::GetCanvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

bool Graphic::IsShown() const {
  if (!IsActiveAndEnabled()) return false;
  bool underCanvas = false;
  // The walk goes on past the nearest canvas, because a disabled one further up hides the graphic
  // too.
  for (const GameObject* o = &gameObject(); o; o = o->Parent())
    for (Canvas* c : o->GetComponents<Canvas>()) {
      if (!c->Enabled()) return false;
      underCanvas = true;
    }
  return underCanvas;
}

RectTransform& Graphic::RequireRect() const {
  RectTransform* r = rectTransform();
  if (!r) throw Error("The " + TypeName() + " on '" + gameObject().Path() + "' needs a RectTransform (a UI object).");
  return *r;
}

bool Graphic::HitTest(Vector2 point) const { return RequireRect().ContainsWorldPoint(point); }

void Graphic::DrawnBox(Rect& rect, float& rotation) const {
  const RectTransform& r = RequireRect();
  const Rect local = r.LocalRect();
  const Vector3 center = r.TransformPoint({local.x + local.width / 2, local.y + local.height / 2, 0});
  const Vector3 scale = r.LossyScale();
  // Absolute values keep the size positive under a mirroring scale: width 100 at scale -2 gives
  // 200.
  const float w = local.width * std::fabs(scale.x), h = local.height * std::fabs(scale.y);
  rect = {center.x - w / 2, center.y - h / 2, w, h};
  rotation = r.EulerAngles().z;
}

}  // namespace Engine
