/*
 * Sends pointer clicks and clicks from code through one interactable check before raising onClick.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Raise();
}

}  // namespace Engine
