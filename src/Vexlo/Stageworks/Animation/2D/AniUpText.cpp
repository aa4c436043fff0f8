/*
 * Applies the animation's size, alpha and number to a text, which must exist by the end of
 * OnAwake.
 */
#include "Vexlo/Stageworks/Animation/2D/AniUpText.h"

namespace Vexlo {

void AniUpText::OnAwake() {
  Ani2d::OnAwake();
  if (!txtThis) txtThis = GetComponent<Engine::Text>();
  if (!txtThis) ThrowNotTextOrNumber();
  // Recorded here as the base for ScaleText and for the size ResetChild restores.
  fontSizeOriginal = txtThis->FontSize();
}

void AniUpText::UpdateSizeChild(float sizeRate) {
  if (!txtThis) ThrowNoTarget();
  ScaleText(sizeRate);
}

void AniUpText::UpdateAlphaChild(float alphaNow) {
  if (!txtThis) ThrowNoTarget();
  txtThis->SetAlpha(alphaNow);
}

void AniUpText::SetShowNumber(int32_t num) {
  if (!txtThis) ThrowNoTarget();
  ShowText(num);
}

}  // namespace Vexlo
