#pragma once
// Selectable: the base of the widgets the pointer works (Button, Scrollbar,
// InputField). It tracks hover and press, and tints its target graphic (its
// own object's graphic when none is set) with the colour of its state.
// A selectable that is not interactable tints itself disabled and does not
// react.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
 public:
  enum class Transition { None, ColorTint };

  // The graphic the transition tints; its own object's graphic when unset.
  Ref<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, enabled and active.
  bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }
  bool IsSelected() const { return selected_; }
  Graphic* TargetGraphic() const;

  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace Engine
