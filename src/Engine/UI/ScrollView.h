#pragma once
// The parts every vertical scroll view is built from: the content that moves,
// the column it usually lays out, and the ScrollRect that moves it.
#include "Engine/Core/Scene.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine {

// A child "Content" of `viewport`, across its top and growing downward (give
// it a layout group and a ContentSizeFitter to size it to what it holds).
GameObject& AddScrollContent(Scene& scene, GameObject& viewport);

// Sets `column` to give each child the full width and its preferred height.
void FullWidthColumn(VerticalLayoutGroup& column);

// A ScrollRect on `view` that moves `content` up and down inside `viewport`.
ScrollRect& AddVerticalScroll(GameObject& view, GameObject& content, GameObject& viewport);

}  // namespace Engine
