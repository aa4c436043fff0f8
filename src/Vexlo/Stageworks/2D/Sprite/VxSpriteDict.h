#pragma once
// VxSpriteDict: pictures by numeric id (item icons, career cards), filled in
// the scene and read-only after creation. It can merge other dictionaries:
// its own entries first, then each merged dictionary's entries in turn; a
// repeated id keeps its first position and takes the last picture. A merged
// dictionary contributes what it holds when this one is created (its own
// merge results if it was created earlier).
//
// Dictionaries register under their object name in their scene, so a screen
// finds one with VxSpriteDict::Get("ItemDict") once it has been created (in
// Start or later). A second living dictionary of the same name is an error.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/2D/Sprite/SpriteEntries.h"
#include "Vexlo/Stageworks/Common/VxRandOrder.h"

namespace Vexlo {

class VxSpriteDict : public Engine::Component {
 public:
  std::vector<IdSprite> idSpriteAr;                     // scene entries; merged after creation
  std::vector<Engine::Ref<VxSpriteDict>> spriteDictAr;  // dictionaries merged in

  // The registered dictionary; throws "Please use it in Start() not in
  // Awake(), objName = ..." for a name nobody registered.
  static VxSpriteDict& Get(const std::string& objName);

  // Throws "Can not find key, nodeObject.name = {0}, key = {1}" for an unknown id.
  const Engine::Sprite& Get(int64_t id) const;
  const Engine::Sprite& operator[](int32_t id) const { return Get(static_cast<int64_t>(id)); }
  const Engine::Sprite& operator[](int64_t id) const { return Get(id); }
  bool Contains(int64_t id) const { return spriteDict_.count(id) > 0; }
  // Every merged entry, repeats included.
  const std::vector<IdSprite>& IdSpriteAr() const { return idSpriteAr; }
  // The number of distinct ids.
  int32_t Length() const { return static_cast<int32_t>(order_.size()); }
  // The pictures of the distinct ids in entry order.
  std::vector<Engine::Sprite> ToArray() const;
  // The ids in entry order.
  const std::vector<int64_t>& Ids() const { return order_; }
  // A picture drawn without repeats (see VxRandOrder); throws for an empty dictionary.
  const Engine::Sprite& GetRand();

 protected:
  void Awake() override;

 private:
  std::unordered_map<int64_t, Engine::Sprite> spriteDict_;
  std::vector<int64_t> order_;
  VxRandOrder rand_;
};

}  // namespace Vexlo
