/*
 * Carries the stored view settings into the global text scale and palette, on waking and again at
 * each change.
 */
#include "Scene/Game/ViewLook.h"

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scene/Game/Theme.h"
#include "Tolvane/Common/ViewSettings.h"

namespace Tolvane::Game {

void ViewLook::Apply() {
  // The setting is a percentage: 150 gives a scale of 1.5.
  Engine::Text::SetSizeScale(static_cast<float>(ViewSettings::TextSize()) / 100.0f);
  Theme::UsePalette(static_cast<int>(ViewSettings::GetPalette()));
}

void ViewLook::Awake() {
  Apply();
  // The listener is not removed on destruction, so it checks this reference before it applies
  // anything.
  Engine::Ref<ViewLook> self(this);
  ViewSettings::changedEvent().Add([self] {
    if (self) Apply();
  });
}

void ViewLook::OnDestroy() {
  Engine::Text::SetSizeScale(1);
  Theme::UsePalette(0);
}

}  // namespace Tolvane::Game
