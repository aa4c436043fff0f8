#include "Vexlo/Stageworks/Animation/2D/AniUpHurt.h"

namespace Vexlo {

void AniUpHurt::OnAwake() {
  Ani2d::OnAwake();
  if (!txtThis && !imgNumber) {
    txtThis = GetComponent<Engine::Text>();
    if (!txtThis) imgNumber = GetComponent<VxImgNumber>();
  }
  if (!txtThis && !imgNumber) ThrowNotTextOrNumber();
  if (txtThis) fontSizeOriginal = txtThis->FontSize();
}

void AniUpHurt::UpdateSizeChild(float sizeRate) {
  if (txtThis)
    ScaleText(sizeRate);
  else if (imgNumber)
    imgNumber->SetSize(sizeRate);
  else
    ThrowNoTarget();
}

void AniUpHurt::UpdateAlphaChild(float alphaNow) {
  if (txtThis)
    txtThis->SetAlpha(alphaNow);
  else if (imgNumber)
    imgNumber->SetAlpha(alphaNow);
  else
    ThrowNoTarget();
}

void AniUpHurt::SetShowNumber(int32_t num) {
  if (txtThis)
    ShowText(num);
  else if (imgNumber)
    imgNumber->Set(num);
  else
    ThrowNoTarget();
}

}  // namespace Vexlo
