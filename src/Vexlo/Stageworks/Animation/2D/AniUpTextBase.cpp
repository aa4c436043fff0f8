/*
 * Holds the text handling and error messages shared by the text animations. Subclasses must fill
 * fontSizeOriginal before scaling or resetting.
 */
#include "Vexlo/Stageworks/Animation/2D/AniUpTextBase.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {

void AniUpTextBase::ResetChild() {
  if (txtThis) txtThis->SetFontSize(fontSizeOriginal);
}

// Scales from the original size, so repeated calls do not compound. The result is cut to a whole
// number: 24 at 1.3 gives 31.
void AniUpTextBase::ScaleText(float sizeRate) {
  txtThis->SetFontSize(static_cast<int>(static_cast<float>(fontSizeOriginal) * sizeRate));
}

void AniUpTextBase::ShowText(int32_t num) { txtThis->SetText(std::to_string(num)); }

void AniUpTextBase::ThrowNotTextOrNumber() const {
  throw Engine::Error("This object is not Text or VxImgNumber, nodeObject.name = " + gameObject().Name());
}

void AniUpTextBase::ThrowNoTarget() const {
  throw Engine::Error("Can not find setColer object, nodeObject.name = " + gameObject().Name());
}

}  // namespace Vexlo
