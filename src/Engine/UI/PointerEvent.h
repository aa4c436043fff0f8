#pragma once
// Pointer events and the interfaces through which components receive them.
// A component receives an event by deriving from the matching handler; the
// event system delivers it to every enabled handler component of the target
// object (see EventSystem.h for which object that is).
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/InputEvent.h"

namespace Engine {

struct PointerEvent {
  Vector2 position;       // screen pixels, origin lower-left
  Vector2 delta;          // since the previous pointer event
  Vector2 pressPosition;  // where the press began
  // The world position of the pointer's hit: under a screen canvas, the
  // screen point itself (z 0).
  Vector3 worldPosition;
  MouseButton button = MouseButton::Left;
  Ref<GameObject> hit;      // the topmost raycast target under the pointer
  Ref<GameObject> pressed;  // the object that received the press
  bool dragging = false;
  Vector2 scrollDelta;
  int clickCount = 0;
};

struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
struct PointerMoveHandler {
  virtual ~PointerMoveHandler() = default;
  virtual void OnPointerMove(const PointerEvent& e) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) { (void)e; }
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent& e) { (void)e; }
  // False: the drag begins with the press instead of after the pointer has
  // moved the drag threshold (a scroll bar's handle).
  virtual bool UsesDragThreshold() const { return true; }
};
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& e) = 0;
};
// Selection: the pressed selectable widget (a text input takes the keyboard).
struct SelectHandler {
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};
// The selected object's keyboard: typed text and the editing keys.
struct KeyboardHandler {
  virtual ~KeyboardHandler() = default;
  virtual void OnTextTyped(const std::string& text) = 0;
  virtual void OnKeyPressed(Key key) = 0;
  // An input method's text being composed (empty: the composition ended).
  virtual void OnTextEditing(const std::string& composition) { (void)composition; }
};

}  // namespace Engine
