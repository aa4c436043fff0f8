/*
 * Keeps the pad's state in one PadState service of the current scene, which the static methods
 * look up on each call. Input components therefore share flags and events without knowing each
 * other: they write through Hold or raise an event, and listeners subscribe through the same
 * accessors. The ctrl switch is only stored here; the code that feeds the pad checks it.
 */
#include "Vexlo/Stageworks/2D/Input/VxInputBase.h"

#include "Engine/Core/Scene.h"

namespace Vexlo {

namespace {

struct PadState {
  Engine::Event<> left, right, up, down, a, b, x, y, r, l;
  bool holdLeft = false, holdRight = false, holdUp = false, holdDown = false;
  bool ctrl = true;
};

PadState& Pad() { return Engine::Scene::Current().Service<PadState>(); }

}  // namespace

Engine::Event<>& VxInputBase::leftEvent() { return Pad().left; }
Engine::Event<>& VxInputBase::rightEvent() { return Pad().right; }
Engine::Event<>& VxInputBase::upEvent() { return Pad().up; }
Engine::Event<>& VxInputBase::downEvent() { return Pad().down; }
Engine::Event<>& VxInputBase::aEvent() { return Pad().a; }
Engine::Event<>& VxInputBase::bEvent() { return Pad().b; }
Engine::Event<>& VxInputBase::xEvent() { return Pad().x; }
Engine::Event<>& VxInputBase::yEvent() { return Pad().y; }
Engine::Event<>& VxInputBase::rEvent() { return Pad().r; }
Engine::Event<>& VxInputBase::lEvent() { return Pad().l; }
bool VxInputBase::isHoldLeft() { return Pad().holdLeft; }
bool VxInputBase::isHoldRight() { return Pad().holdRight; }
bool VxInputBase::isHoldUp() { return Pad().holdUp; }
bool VxInputBase::isHoldDown() { return Pad().holdDown; }
bool VxInputBase::isCtrl() { return Pad().ctrl; }
void VxInputBase::SetCtrl(bool on) { Pad().ctrl = on; }

// Does not test ctrl, so callers do that first. The flag is stored before the event is raised, so
// a listener reading it sees true; a release raises nothing.
void VxInputBase::Hold(Direction direction, bool held) {
  PadState& p = Pad();
  switch (direction) {
    case Direction::Left:
      p.holdLeft = held;
      if (held) p.left.Raise();
      break;
    case Direction::Right:
      p.holdRight = held;
      if (held) p.right.Raise();
      break;
    case Direction::Up:
      p.holdUp = held;
      if (held) p.up.Raise();
      break;
    case Direction::Down:
      p.holdDown = held;
      if (held) p.down.Raise();
      break;
  }
}

}  // namespace Vexlo
