#pragma once
// Renderers draw scene objects (not UI) through the main camera. A
// SpriteRenderer draws its sprite centred on its object, one world unit per
// `PixelsPerUnit` pixels of the picture, scaled by the object.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Material.h"
#include "Engine/Core/Sprite.h"

namespace Engine {

class Renderer : public Component {
 public:
  // Drawn after (over) renderers of a lower order; equal orders far first.
  int sortingOrder = 0;

  // The renderer's material; the first read of an unset one gives this
  // renderer its own.
  std::shared_ptr<Material> GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  bool HasMaterial() const { return material_ != nullptr; }
  const Material* MaterialOrNull() const { return material_.get(); }

 private:
  std::shared_ptr<Material> material_;
};

class SpriteRenderer : public Renderer {
 public:
  bool flipX = false;
  bool flipY = false;

  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Sprite sprite_;
  Color color_{1, 1, 1, 1};
};

inline std::shared_ptr<Material> Renderer::GetMaterial() {
  if (!material_) material_ = std::make_shared<Material>();
  return material_;
}

}  // namespace Engine
