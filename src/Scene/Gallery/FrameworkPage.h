#pragma once
// The gallery page of the UI framework ("FrameworkGallery"): the navigation
// history, message, question, reminder, error and one-time hint panels (with
// their queue), press buttons (long press, double click), a link button, a
// hover label, the game pad on screen and on the keyboard, toggles in groups,
// the breadcrumb, a pooled item menu, and the picture and object
// dictionaries — each working as on the game's screens.
#include "Engine/Core/Scene.h"

namespace Tolvane::Gallery {

// Builds the hidden page root "FrameworkGallery" and returns it.
Engine::GameObject& BuildFrameworkPage(Engine::Scene& scene);

}  // namespace Tolvane::Gallery
