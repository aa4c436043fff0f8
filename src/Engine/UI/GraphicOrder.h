#pragma once
// The shown graphics of a scene in drawing order, each with the clip of the
// RectMasks above it: root canvases (and canvases that override sorting) by
// sort order, equal orders in hierarchy order; inside a canvas, hierarchy
// order. Drawing walks the list forward; the pointer raycast walks it back.
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"

namespace Engine {

class Graphic;

struct OrderedGraphic {
  Graphic* graphic = nullptr;
  std::optional<Rect> clip;
};

std::vector<OrderedGraphic> GraphicsInDrawOrder(Scene& scene);

}  // namespace Engine
