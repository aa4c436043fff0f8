/*
 * Picks scaling by width or by height from the screen's current shape, and writes it only when it
 * changes.
 */
#include "Scene/Game/PageFit.h"

#include "Engine/Core/Application.h"
#include "Engine/UI/CanvasScaler.h"

namespace Tolvane::Game {

using namespace Engine;

void PageFit::Refit() {
  CanvasScaler* scaler = GetComponent<CanvasScaler>();
  const float w = static_cast<float>(Application::ScreenWidth()), h = static_cast<float>(Application::ScreenHeight());
  if (!scaler || w <= 0 || h <= 0) return;
  const Vector2 ref = scaler->ReferenceResolution();
  // Against 1080 x 1920 (1.78), a 1080 x 2400 screen (2.22) gives 0, width.
  const float match = ref.y / ref.x < h / w ? 0.0f : 1.0f;
  if (scaler->MatchWidthOrHeight() != match) scaler->SetMatchWidthOrHeight(match);
}

}  // namespace Tolvane::Game
