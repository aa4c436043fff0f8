/*
 * Forwards the animation's size, alpha and number to a digit display, checking for it through
 * Require at each use.
 */
#include "Vexlo/Stageworks/Animation/2D/AniUpImgNumber.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {
namespace {
// OnAwake accepts a missing display, so the error comes only when one is first needed. The object
// is passed in just to name it in the message.
VxImgNumber& Require(const Engine::Ref<VxImgNumber>& number, const Engine::GameObject& object) {
  if (!number) throw Engine::Error("Can not find setColer object, nodeObject.name = " + object.Name());
  return *number;
}
}  // namespace

void AniUpImgNumber::OnAwake() {
  Ani2d::OnAwake();
  if (!imgNumberGup) imgNumberGup = GetComponent<VxImgNumber>();
}

void AniUpImgNumber::UpdateSizeChild(float sizeRate) { Require(imgNumberGup, gameObject()).SetSize(sizeRate); }
void AniUpImgNumber::UpdateAlphaChild(float alphaNow) { Require(imgNumberGup, gameObject()).SetAlpha(alphaNow); }
void AniUpImgNumber::SetShowNumber(int32_t num) { Require(imgNumberGup, gameObject()).Set(num); }

}  // namespace Vexlo
