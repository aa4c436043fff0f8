#pragma once
// Canvas: the root of a piece of UI (a page). Its enabled flag shows or hides
// everything under it. Root canvases are drawn in order of their sort order
// (higher on top; equal orders in hierarchy order); a nested canvas draws with
// its parent unless it overrides the sorting.
//
// A root canvas covers the screen: its RectTransform is kept at the screen's
// size divided by the scale factor (from a CanvasScaler on the same object),
// centred, scaled by that factor, so that the world under it is screen pixels.
#include "Engine/Core/Component.h"

namespace Engine {

class Canvas : public Component {
 public:
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }

  // No canvas above it.
  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // Canvas units to screen pixels (the root canvas's factor).
  float ScaleFactor() const;
  // Sizes a root canvas to the screen; returns whether its size changed.
  // The layout pass calls it every frame; creation does too.
  bool FitToScreen();

 protected:
  void Awake() override { FitToScreen(); }

 private:
  int sortOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace Engine
