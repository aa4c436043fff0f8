#pragma once
// AniUpHurt: the rising damage number. An Ani2d over a text or a digit
// display, whichever is set or found on the own object first (the text
// first); it acts as AniUpText for a text and as AniUpImgNumber for digits.
// AniCreate spawns copies of it and shows the damage with SetShowNumber.
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpTextBase.h"

namespace Vexlo {

class AniUpHurt : public AniUpTextBase {
 public:
  Engine::Ref<VxImgNumber> imgNumber;

  void SetShowNumber(int32_t num) override;

 protected:
  void OnAwake() override;
  void UpdateSizeChild(float sizeRate) override;
  void UpdateAlphaChild(float alphaNow) override;

 private:
  // onText for the text, else onDigits for the digit display; with neither,
  // the error of a missing element.
  template <class OnText, class OnDigits>
  void Drive(OnText onText, OnDigits onDigits) {
    if (txtThis)
      onText();
    else if (imgNumber)
      onDigits();
    else
      ThrowNoTarget();
  }
};

}  // namespace Vexlo
