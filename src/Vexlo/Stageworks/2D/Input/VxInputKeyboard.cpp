/*
 * Polls the keys once a frame and turns them into Hold calls and button events on the shared pad.
 */
#include "Vexlo/Stageworks/2D/Input/VxInputKeyboard.h"

#include "Engine/Input/Input.h"

namespace Vexlo {

void VxInputKeyboard::Update() {
  if (!isCtrl()) return;
  using Engine::Key;
  using Engine::Input::GetKey;
  using Engine::Input::GetKeyDown;
  // Both keys go into one call because Hold overwrites the flag: with separate calls, A held and
  // the left arrow up would end as false.
  Hold(Direction::Left, GetKey(keyLeft) || GetKey(Key::LeftArrow));
  Hold(Direction::Right, GetKey(keyRight) || GetKey(Key::RightArrow));
  Hold(Direction::Up, GetKey(keyUp) || GetKey(Key::UpArrow));
  Hold(Direction::Down, GetKey(keyDown) || GetKey(Key::DownArrow));
  if (GetKeyDown(keyA) || GetKeyDown(Key::Space)) aEvent().Raise();
  if (GetKeyDown(keyB)) bEvent().Raise();
  if (GetKeyDown(keyX)) xEvent().Raise();
  if (GetKeyDown(keyY)) yEvent().Raise();
  if (GetKeyDown(keyR)) rEvent().Raise();
  if (GetKeyDown(keyL)) lEvent().Raise();
}

}  // namespace Vexlo
