/*
 * Opens websiteURL, read at the moment of the click, and keeps the result for LastOpened.
 */
#include "Vexlo/Stageworks/2D/Button/VxGotoUrlButton.h"

#include "Engine/Core/Application.h"

namespace Vexlo {

void VxGotoUrlButton::Awake() {
  VxButton::Awake();
  Engine::Ref<VxGotoUrlButton> self(this);
  clickEvent.Set([self] {
    if (self) self->lastOpened_ = Engine::Application::OpenURL(self->websiteURL);
  });
}

}  // namespace Vexlo
