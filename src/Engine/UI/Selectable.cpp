/*
 * Tracks a widget's interactable, hovered, pressed and selected flags and shows them as a tint on
 * its graphic. The event methods change a flag and call ApplyTint, which chooses the colour afresh
 * from all the flags. Enabling and disabling clear hover and press but leave the selection alone.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

Graphic* Selectable::TargetGraphic() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>(); }

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Drops a press in progress, so its colour does not return if interaction is switched on again
  // before the release.
  if (!on) pressed_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = TargetGraphic();
  if (!g || transition != Transition::ColorTint) return;
  Color c = colors.normal;
  // The order is the priority: a widget both hovered and pressed shows the pressed colour.
  if (!interactable_)
    c = colors.disabled;
  else if (pressed_)
    c = colors.pressed;
  else if (hovered_)
    c = colors.highlighted;
  else if (selected_)
    c = colors.selected;
  g->SetTint(c);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyTint();
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyTint();
}

void Selectable::OnEnable() {
  hovered_ = pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  if (Graphic* g = TargetGraphic(); g && transition == Transition::ColorTint) g->SetTint(colors.normal);
}

}  // namespace Engine
