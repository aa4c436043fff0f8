#pragma once
// Builds the draw list of a frame: the main camera's background, the sprite
// renderers it sees (by sorting order, then far to near), then the shown UI
// graphics in drawing order.
#include "Engine/Core/Scene.h"
#include "Engine/UI/DrawList.h"

namespace Engine {

void BuildDrawList(Scene& scene, DrawList& list);

}  // namespace Engine
