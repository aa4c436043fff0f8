#pragma once
// VxSpritesDict: a set of picture sets (VxSprites) by numeric id. A repeated
// id in the scene entries is an error.
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Vexlo/Stageworks/2D/Sprite/SpriteEntries.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"

namespace Vexlo {

class VxSpritesDict : public Engine::Component {
 public:
  std::vector<IdSprites> idSpritesAr;  // set in the scene

  // Throws "Can not find key, nodeObject.name = {0}, key = {1}" for an
  // unknown id or a set that is gone.
  VxSprites& Get(int64_t id) const;
  int32_t Length() const { return static_cast<int32_t>(spritesDict_.size()); }

 protected:
  void Awake() override;

 private:
  std::unordered_map<int64_t, Engine::Ref<VxSprites>> spritesDict_;
};

}  // namespace Vexlo
