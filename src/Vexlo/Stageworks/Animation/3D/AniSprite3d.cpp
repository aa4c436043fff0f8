/*
 * Fades a sprite by writing each alpha sample into its renderer's colour.
 */
#include "Vexlo/Stageworks/Animation/3D/AniSprite3d.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {

void AniSprite3d::OnAwake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void AniSprite3d::UpdateAlphaChild(float alphaNow) {
  if (!spriteRenderer) throw Engine::Error("Can not find setColer object, nodeObject.name = " + gameObject().Name());
  // Read back on each update so that red, green and blue changed elsewhere during the fade are
  // kept.
  Engine::Color c = spriteRenderer->GetColor();
  c.a = alphaNow;
  spriteRenderer->SetColor(c);
}

}  // namespace Vexlo
