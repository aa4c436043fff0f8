#include "Vexlo/Stageworks/Animation/2D/AniUpText.h"

#include <string>

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"

namespace Vexlo {
namespace {
Engine::Text& Require(const Engine::Ref<Engine::Text>& text, const Engine::GameObject& object) {
  if (!text) throw Engine::Error("Can not find setColer object, nodeObject.name = " + object.Name());
  return *text;
}
}  // namespace

void AniUpText::OnAwake() {
  Ani2d::OnAwake();
  if (!txtThis) txtThis = GetComponent<Engine::Text>();
  if (!txtThis) throw Engine::Error("This object is not Text or VxImgNumber, nodeObject.name = " + gameObject().Name());
  fontSizeOriginal = txtThis->FontSize();
}

void AniUpText::UpdateSizeChild(float sizeRate) {
  Require(txtThis, gameObject()).SetFontSize(static_cast<int>(static_cast<float>(fontSizeOriginal) * sizeRate));
}

void AniUpText::UpdateAlphaChild(float alphaNow) { Require(txtThis, gameObject()).SetAlpha(alphaNow); }

void AniUpText::ResetChild() {
  if (txtThis) txtThis->SetFontSize(fontSizeOriginal);
}

void AniUpText::SetShowNumber(int32_t num) { Require(txtThis, gameObject()).SetText(std::to_string(num)); }

}  // namespace Vexlo
