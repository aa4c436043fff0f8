#pragma once
// AniUpImgNumber: an Ani2d over a digit display: the size curve scales the
// digits, the alpha curve sets their alpha, a shown number is set on it.
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/Animation/2D/Ani2d.h"

namespace Vexlo {

class AniUpImgNumber : public Ani2d {
 public:
  Engine::Ref<VxImgNumber> imgNumberGup;  // the own object's when unset

  void SetShowNumber(int32_t num) override;

 protected:
  void OnAwake() override;
  void UpdateSizeChild(float sizeRate) override;
  void UpdateAlphaChild(float alphaNow) override;
};

}  // namespace Vexlo
