/*
 * Works out the screen pixels per canvas unit, as a constant or from the screen's size against a
 * reference, and refits the canvas when a setting changes.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constant_;
  if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float m = std::clamp(match_, 0.0f, 1.0f);
  // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at match 0.5 give
  // 1, where a plain average would give 1.25.
  const float byWidth = std::log2(screen.x / reference_.x);
  const float byHeight = std::log2(screen.y / reference_.y);
  return std::pow(2.0f, byWidth + (byHeight - byWidth) * m);
}

void CanvasScaler::Refit() {
  if (!Created()) return;
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::SetMode(ScaleMode mode) {
  mode_ = mode;
  Refit();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  reference_ = resolution;
  Refit();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = match;
  Refit();
}
void CanvasScaler::SetConstantScaleFactor(float factor) {
  constant_ = factor;
  Refit();
}

}  // namespace Engine
