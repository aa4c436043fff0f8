/*
 * Passes size, alpha and number on to a text or a digit display; Drive picks the text when both
 * are set.
 */
#include "Vexlo/Stageworks/Animation/2D/AniUpHurt.h"

namespace Vexlo {

void AniUpHurt::OnAwake() {
  Ani2d::OnAwake();
  // Looked up only when neither is assigned, so an assigned digit display is not overruled by a
  // text on the same object.
  if (!txtThis && !imgNumber) {
    txtThis = GetComponent<Engine::Text>();
    if (!txtThis) imgNumber = GetComponent<VxImgNumber>();
  }
  if (!txtThis && !imgNumber) ThrowNotTextOrNumber();
  if (txtThis) fontSizeOriginal = txtThis->FontSize();
}

void AniUpHurt::UpdateSizeChild(float sizeRate) {
  Drive([&] { ScaleText(sizeRate); }, [&] { imgNumber->SetSize(sizeRate); });
}

void AniUpHurt::UpdateAlphaChild(float alphaNow) {
  Drive([&] { txtThis->SetAlpha(alphaNow); }, [&] { imgNumber->SetAlpha(alphaNow); });
}

void AniUpHurt::SetShowNumber(int32_t num) {
  Drive([&] { ShowText(num); }, [&] { imgNumber->Set(num); });
}

}  // namespace Vexlo
