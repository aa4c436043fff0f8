/*
 * Fades an image along the alpha curve, if fading is switched on.
 */
#include "Vexlo/Stageworks/Animation/2D/AniUpImage.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {

void AniUpImage::OnAwake() {
  Ani2d::OnAwake();
  if (!image) image = GetComponent<Engine::Image>();
}

// The choice is stored before the start and also holds for later plays without an argument.
void AniUpImage::Play(bool useAlpha) {
  isUesAlpha = useAlpha;
  Play();
}

void AniUpImage::UpdateAlphaChild(float alphaNow) {
  // Tested first, so without fading no image is needed.
  if (!isUesAlpha) return;
  if (!image) throw Engine::Error("Can not find setColer object, nodeObject.name = " + gameObject().Name());
  image->SetAlpha(alphaNow);
}

}  // namespace Vexlo
