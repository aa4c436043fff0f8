#pragma once
// Building blocks of the engine's own overlays (the simulated advertisements
// and store): children placed from their parent's centre, and centred texts.
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"

namespace Engine {

// A child of `parent` of rect.width x rect.height whose centre sits at
// (rect.x, rect.y) from the parent's centre.
GameObject& CentredChild(Scene& scene, GameObject& parent, const std::string& name, Rect rect);

// A text on `o`, centred and wrapping, that lets clicks through.
Text& AddCentredText(GameObject& o, const std::string& text, int size);

}  // namespace Engine
