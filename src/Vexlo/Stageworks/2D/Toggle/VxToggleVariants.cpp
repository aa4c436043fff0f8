/*
 * Applies a toggle's state to its widget. OnAwake fills in the default widget before Start shows
 * the first state, and the setters skip a missing widget, so such a toggle still keeps its state
 * and raises its events.
 */
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"

namespace Vexlo {

void VxToggleColor::OnAwake() {
  if (!imgThis) imgThis = GetComponent<Engine::Image>();
}
void VxToggleColor::Set(Engine::Color color) {
  if (imgThis) imgThis->SetColor(color);
}

void VxToggleImage::OnAwake() {
  if (!imgThis) imgThis = GetComponent<Engine::Image>();
}
void VxToggleImage::Set(const Engine::Sprite& sprite) {
  if (!imgThis) return;
  imgThis->SetSprite(sprite);
  // An empty sprite disables the image, and a later real one enables it again.
  imgThis->SetEnabled(static_cast<bool>(sprite));
}

void VxToggleObject::OnAwake() {
  if (!objOpen) objOpen = &gameObject();
}
void VxToggleObject::Set(bool on) {
  if (objOpen) objOpen->SetActive(on);
  if (objClose) objClose->SetActive(!on);
}

void VxToggleText::OnAwake() {
  if (!textThis) textThis = GetComponent<Engine::Text>();
}
void VxToggleText::Set(const std::string& text) {
  if (textThis) textThis->SetText(text);
}
// Set changes the text alone; the colour follows the state only here.
void VxToggleText::OnSetSwitch(bool on) {
  Set(on ? onText : offText);
  if (textThis) textThis->SetColor(on ? onColor : offColor);
}

}  // namespace Vexlo
