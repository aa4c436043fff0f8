#pragma once
// The layout pass and the requests that feed it.
//
// MarkLayoutForRebuild(rect) asks for the layout around `rect` to be done
// again in this frame's layout pass: the pass goes up from `rect` while the
// parent is a layout group and rebuilds from there — sources are asked for
// their sizes children first (horizontal, then vertical), controllers set
// sizes and positions parents first. Widgets mark themselves when what they
// would report changes (a text's string or size, an image's sprite, a layout
// setting); activating, deactivating, adding, removing or reordering children
// marks their parent.
#include "Engine/Core/Scene.h"

namespace Engine {

class RectTransform;

namespace Layout {

void MarkLayoutForRebuild(RectTransform& rect);
// Rebuilds at once, for code that needs the sizes now.
void ForceRebuildLayoutImmediate(RectTransform& rect);

// One frame's layout: root canvases fitted to the screen (a canvas whose size
// changed has everything under it laid out again), the hierarchy changes
// since the last pass turned into marks, every marked layout rebuilt, then
// the scroll views brought in line with their content.
void RunLayoutPass(Scene& scene);

}  // namespace Layout
}  // namespace Engine
