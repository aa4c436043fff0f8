#pragma once
// EventSystem: turns the platform's pointer and keyboard events into widget
// events.
//
// Raycast: the pointer hits the topmost shown raycast-target graphic under it
// (later canvases in sort order first, then later in hierarchy order, inside
// any RectMask). The hit object and its ancestors form the hover chain.
//
//   enter / exit   to the handlers in the hover chain as it changes
//   move           to every move handler in the hover chain
//   press          to the first object up the chain from the hit with a down
//                  handler (or else a click handler); it becomes the pressed
//                  object and the first selectable up the chain is selected
//   drag           once the pointer has moved DragThreshold pixels from the
//                  press (at once for handlers that do not use the threshold),
//                  to the first object up the chain with a drag handler; when
//                  that is not the pressed object (a button in a list), the
//                  press is handed over: the pressed object gets its release
//                  then (with `dragging` set) and nothing more, so a drag
//                  that starts on a button scrolls the list and presses
//                  nothing
//   release        to the pressed object, wherever the pointer is
//   click          after the release, to the pressed chain's click handler
//                  when the pointer is still over it and no drag happened
//   scroll         to the first scroll handler up the chain
//
// Keys and typed text go to Input (Input.h); typed text, an input method's
// composition and every key pressed also go to the selected text input.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

class Graphic;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The most recently made event system that still exists, or nothing.
  static EventSystem* Current();

  // Delivers one platform event to the scene's widgets.
  void Process(Scene& scene, const InputEvent& event);

  GameObject* Selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object);
  GameObject* Hovered() const { return hover_.empty() ? nullptr : hover_.front().Get(); }
  GameObject* Pressed() const { return press_.Get(); }
  bool Dragging() const { return dragging_; }
  Vector2 PointerPosition() const { return position_; }

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The topmost shown raycast-target graphic's object at a screen point.
  static GameObject* Raycast(Scene& scene, Vector2 point);

 private:
  void Move(Scene& scene, Vector2 position);
  void Press(Scene& scene, Vector2 position, MouseButton button);
  void Release(Scene& scene, Vector2 position, MouseButton button);
  void Scroll(Scene& scene, Vector2 position, Vector2 delta);
  void Key(Scene& scene, const KeyPressed& key);
  void Type(Scene& scene, const TextTyped& text);
  void UpdateHover(Scene& scene, GameObject* hit);
  void HandOverPress(Scene& scene, const PointerEvent& e);
  PointerEvent MakeEvent(GameObject* hit) const;

  std::vector<Ref<GameObject>> hover_;  // hit first, then its ancestors
  Ref<GameObject> press_;
  Ref<GameObject> clickTarget_;
  Ref<GameObject> dragTarget_;
  Ref<GameObject> selected_;
  Vector2 position_;
  Vector2 lastPosition_;
  Vector2 pressPosition_;
  MouseButton pressButton_ = MouseButton::Left;
  bool pressing_ = false;
  bool dragging_ = false;
  float dragThreshold_ = 10;
};

}  // namespace Engine
