#pragma once
// The virtual game pad: ten events (four directions, A B X Y R L) and four
// hold flags, fed by the keyboard (VxInputKeyboard) and by on-screen buttons
// (VxInputVirtualUI). Input is delivered only while isCtrl is true. The pad
// belongs to the current scene (a scene built again starts with a fresh one).
//
//   VxInputBase::aEvent() += [] { ... };   // listen
//   VxInputBase::SetCtrl(false);           // mute the pad during a cut scene
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Vexlo {

class VxInputBase : public Engine::Component {
 public:
  static Engine::Event<>& leftEvent();
  static Engine::Event<>& rightEvent();
  static Engine::Event<>& upEvent();
  static Engine::Event<>& downEvent();
  static Engine::Event<>& aEvent();
  static Engine::Event<>& bEvent();
  static Engine::Event<>& xEvent();
  static Engine::Event<>& yEvent();
  static Engine::Event<>& rEvent();
  static Engine::Event<>& lEvent();

  static bool isHoldLeft();
  static bool isHoldRight();
  static bool isHoldUp();
  static bool isHoldDown();
  static bool isCtrl();
  static void SetCtrl(bool on);

 protected:
  enum class Direction { Left, Right, Up, Down };
  // Stores the hold flag; while held raises the direction's event.
  static void Hold(Direction direction, bool held);
};

}  // namespace Vexlo
