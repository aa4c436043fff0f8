#pragma once
// AniUpHurt: the rising damage number. An Ani2d over a text or a digit
// display, whichever is set or found on the own object first (the text
// first); it acts as AniUpText for a text and as AniUpImgNumber for digits.
// AniCreate spawns copies of it and shows the damage with SetShowNumber.
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/Animation/2D/Ani2d.h"

namespace Vexlo {

class AniUpHurt : public Ani2d {
 public:
  Engine::Ref<Engine::Text> txtThis;
  Engine::Ref<VxImgNumber> imgNumber;
  int fontSizeOriginal = 0;

  void SetShowNumber(int32_t num) override;

 protected:
  void OnAwake() override;
  void UpdateSizeChild(float sizeRate) override;
  void UpdateAlphaChild(float alphaNow) override;
  void ResetChild() override;
};

}  // namespace Vexlo
