#pragma once
// Material: how a renderer or an image is tinted and where its texture is
// sampled from. Shared between users through std::shared_ptr: a change is
// seen by every user of the same material.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Sprite.h"

namespace Engine {

class Material {
 public:
  Color color{1, 1, 1, 1};
  // The texture drawn where the user has no picture of its own.
  Sprite mainTexture;

  // Texture offsets by property name ("_MainTex" is the main texture), in
  // texture widths: 0.5 shifts by half the texture.
  void SetTextureOffset(const std::string& property, Vector2 offset);
  Vector2 TextureOffset(const std::string& property) const;
  Vector2 MainTextureOffset() const { return TextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

 private:
  std::vector<std::pair<std::string, Vector2>> offsets_;
};

inline void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
  for (auto& [name, value] : offsets_)
    if (name == property) {
      value = offset;
      return;
    }
  offsets_.emplace_back(property, offset);
}

inline Vector2 Material::TextureOffset(const std::string& property) const {
  for (const auto& [name, value] : offsets_)
    if (name == property) return value;
  return {};
}

}  // namespace Engine
