#pragma once
// Button: raises onClick when it is clicked (pressed and released over it
// without dragging) while interactable.
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& e) override;
  // Clicks it from code, as the pointer would (nothing when not interactable).
  void Press();
};

}  // namespace Engine
