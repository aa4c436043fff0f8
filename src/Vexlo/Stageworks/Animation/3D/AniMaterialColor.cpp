/*
 * Forwards each alpha sample to a MaterialColorChange as its blend position.
 */
#include "Vexlo/Stageworks/Animation/3D/AniMaterialColor.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {

void AniMaterialColor::OnAwake() {
  if (!colorChange) colorChange = GetComponent<MaterialColorChange>();
}

void AniMaterialColor::Play(Engine::Color color) {
  // Set before starting, because the blend takes its starting colour from the one stored here;
  // without a colorChange the animation still starts.
  if (colorChange) colorChange->SetColor(color);
  Play();
}

void AniMaterialColor::UpdateAlphaChild(float alphaNow) {
  if (!colorChange) throw Engine::Error("Can not find setColer object, nodeObject.name = " + gameObject().Name());
  colorChange->GradientColor(alphaNow);
}

void AniMaterialColor::OnStop() {
  if (colorChange) colorChange->ResetColor();
}

}  // namespace Vexlo
