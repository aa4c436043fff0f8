/*
 * Feeds the shared pad from on-screen buttons: clicks are bound in Awake, directions polled in
 * Update.
 */
#include "Vexlo/Stageworks/2D/Input/VxInputVirtualUI.h"

namespace Vexlo {

void VxInputVirtualUI::Awake() {
  // Takes the accessor, not the event, so each click looks up the pad current at that moment.
  auto bind = [](const Engine::Ref<VxButton>& button, Engine::Event<>& (*event)()) {
    if (button)
      button->clickEvent += [event] {
        if (isCtrl()) event().Raise();
      };
  };
  bind(btnA, &aEvent);
  bind(btnB, &bEvent);
  bind(btnX, &xEvent);
  bind(btnY, &yEvent);
  bind(btnL, &lEvent);
  bind(btnR, &rEvent);
}

void VxInputVirtualUI::Update() {
  if (!isCtrl()) return;
  // A missing button leaves its hold flag as it is.
  if (btnLeft) Hold(Direction::Left, btnLeft->bDownState());
  if (btnRight) Hold(Direction::Right, btnRight->bDownState());
  if (btnUp) Hold(Direction::Up, btnUp->bDownState());
  if (btnDown) Hold(Direction::Down, btnDown->bDownState());
}

}  // namespace Vexlo
