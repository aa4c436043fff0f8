#pragma once
// VxSprites: an ordered set of pictures read by position (map pictures,
// element icons). Sets register under their object name in their scene; the
// first living set of a name wins, later ones are not entered.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Sprite.h"
#include "Vexlo/Stageworks/Common/VxRandOrder.h"

namespace Vexlo {

class VxSprites : public Engine::Component {
 public:
  std::vector<Engine::Sprite> spriteAr;  // set in the scene

  // Throws "Please use it in Start() not in Awake(), Except MenuItem,
  // objName = ..." for a name nobody registered.
  static VxSprites& Get(const std::string& objName);

  const std::vector<Engine::Sprite>& Get() const { return spriteAr; }
  // Throws "{0} index is fail, Length = {1}, index = {2}" outside the set.
  const Engine::Sprite& Get(int64_t index) const;
  const Engine::Sprite& operator[](int32_t index) const { return Get(static_cast<int64_t>(index)); }
  const Engine::Sprite& operator[](int64_t index) const { return Get(index); }
  int32_t Length() const { return static_cast<int32_t>(spriteAr.size()); }
  // A picture drawn without repeats (see VxRandOrder); throws for an empty set.
  const Engine::Sprite& GetRand();

 protected:
  void Awake() override;

 private:
  VxRandOrder rand_;
};

}  // namespace Vexlo
