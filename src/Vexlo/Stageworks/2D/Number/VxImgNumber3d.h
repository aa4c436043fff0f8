#pragma once
// VxImgNumber3d: a whole number drawn with sprite renderers placed in the
// scene, index 0 the rightmost (least significant) digit. Leading zeros are
// never shown; a value wider than the renderers shows all nines, on every renderer.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SpriteRenderer.h"

namespace Vexlo {

class VxSprites;

class VxImgNumber3d : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::SpriteRenderer>> imgNumberAr;  // least significant first
  Engine::Ref<VxSprites> sprites;                                // entry d shows digit d
  bool bUseActive = false;                                       // also switch the digit objects on and off
  int32_t iNumber = 0;

  void Set(int32_t i_iNumber);
  int32_t Get() const { return iNumber; }
  void SetSprites(VxSprites* i_sprites);
  float Alpha() const;
  void SetAlpha(float alpha);

 private:
  void Show(Engine::SpriteRenderer& renderer, bool on, int digit);
};

}  // namespace Vexlo
