#include "Vexlo/Stageworks/Animation/2D/AniUpHurt.h"

#include <string>

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {

void AniUpHurt::OnAwake() {
  Ani2d::OnAwake();
  if (!txtThis && !imgNumber) {
    txtThis = GetComponent<Engine::Text>();
    if (!txtThis) imgNumber = GetComponent<VxImgNumber>();
  }
  if (!txtThis && !imgNumber)
    throw Engine::Error("This object is not Text or VxImgNumber, nodeObject.name = " + gameObject().Name());
  if (txtThis) fontSizeOriginal = txtThis->FontSize();
}

void AniUpHurt::UpdateSizeChild(float sizeRate) {
  if (txtThis)
    txtThis->SetFontSize(static_cast<int>(static_cast<float>(fontSizeOriginal) * sizeRate));
  else if (imgNumber)
    imgNumber->SetSize(sizeRate);
  else
    throw Engine::Error("Can not find setColer object, nodeObject.name = " + gameObject().Name());
}

void AniUpHurt::UpdateAlphaChild(float alphaNow) {
  if (txtThis)
    txtThis->SetAlpha(alphaNow);
  else if (imgNumber)
    imgNumber->SetAlpha(alphaNow);
  else
    throw Engine::Error("Can not find setColer object, nodeObject.name = " + gameObject().Name());
}

void AniUpHurt::ResetChild() {
  if (txtThis) txtThis->SetFontSize(fontSizeOriginal);
}

void AniUpHurt::SetShowNumber(int32_t num) {
  if (txtThis)
    txtThis->SetText(std::to_string(num));
  else if (imgNumber)
    imgNumber->Set(num);
  else
    throw Engine::Error("Can not find setColer object, nodeObject.name = " + gameObject().Name());
}

}  // namespace Vexlo
