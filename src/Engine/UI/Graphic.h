#pragma once
// Graphic: the base of the widgets that draw (Image, Text). It has a colour,
// a tint that a selectable's transition multiplies in, an optional material,
// and takes part in pointer raycasts when it is a raycast target. It needs a
// RectTransform and draws only under a Canvas.
#include <memory>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Material.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/DrawList.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // The colour drawn: colour x tint x the material's colour.
  Color DrawnColor() const;

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The material set on this graphic; the first read of an unset material
  // makes this graphic its own (so changing it never touches other graphics).
  std::shared_ptr<Material> GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  bool HasMaterial() const { return material_ != nullptr; }

  // The nearest canvas on this object or an ancestor.
  Canvas* GetCanvas() const;
  // Enabled, on an object active in the hierarchy, and every canvas above it
  // enabled (a disabled canvas hides everything under it).
  bool IsShown() const;
  RectTransform& RequireRect() const;
  // Whether a screen point lies on the graphic.
  virtual bool HitTest(Vector2 point) const;

  // Appends this graphic's draw commands.
  virtual void Draw(DrawList& list, const std::optional<Rect>& clip) const = 0;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  // The drawn box: the rectangle's world centre and scaled size, and its
  // rotation about the centre.
  void DrawnBox(Rect& rect, float& rotation) const;
  const Material* MaterialOrNull() const { return material_.get(); }

 private:
  Color color_{1, 1, 1, 1};
  Color tint_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
};

}  // namespace Engine
