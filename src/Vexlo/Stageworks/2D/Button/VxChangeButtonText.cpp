/*
 * Restyles a label on pointer enter, exit and press, each handler passing its own look to Apply.
 */
#include "Vexlo/Stageworks/2D/Button/VxChangeButtonText.h"

#include "Engine/Core/Error.h"

namespace Vexlo {

void VxChangeButtonText::Apply(const ButtonText& look) {
  if (!textObj) throw Engine::Error("nodeObject.name = " + gameObject().Name() + ", textObj = null.");
  // The colour has no "keep" value: a look left at its defaults turns the label opaque white.
  textObj->SetColor(look.color);
  if (!look.text.empty()) textObj->SetText(look.text);
}

void VxChangeButtonText::OnPointerEnter(const Engine::PointerEvent&) { Apply(txtEnter); }
void VxChangeButtonText::OnPointerExit(const Engine::PointerEvent&) { Apply(txtExit); }
void VxChangeButtonText::OnPointerDown(const Engine::PointerEvent&) { Apply(txtDown); }

}  // namespace Vexlo
