#pragma once
// VxSpriteKey: pictures by string key, read by key or by position (entry
// order), and put into the image on its own object with Set. A repeated key
// in the scene entries is an error.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Vexlo/Stageworks/2D/Sprite/SpriteEntries.h"

namespace Vexlo {

class VxSpriteKey : public Engine::Component {
 public:
  std::vector<KeySprite> keySpriteAr;  // set in the scene
  Engine::Ref<Engine::Image> imgThis;  // default: the image on its own object

  // Throws "Can not find key, nodeObject.name = ..., key = ..." for an unknown key.
  const Engine::Sprite& Get(const std::string& key) const;
  const Engine::Sprite& operator[](const std::string& key) const { return Get(key); }
  // Throws an ArgumentError "index = {0}" outside the entries.
  const Engine::Sprite& Get(int32_t index) const;
  const Engine::Sprite& operator[](int32_t index) const { return Get(index); }
  int32_t Length() const { return static_cast<int32_t>(keySpriteAr.size()); }
  std::vector<Engine::Sprite> ToArray() const;
  void Set(const std::string& key);
  void Set(int32_t index);

 protected:
  void Awake() override;

 private:
  std::unordered_map<std::string, Engine::Sprite> spriteDict_;
};

}  // namespace Vexlo
