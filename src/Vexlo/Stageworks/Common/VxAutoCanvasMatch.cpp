#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"

namespace Vexlo {
namespace {
float width_ = 0, height_ = 0;
}

float VxAutoCanvasMatch::Width() { return width_; }
float VxAutoCanvasMatch::Height() { return height_; }

float VxAutoCanvasMatch::GetScreenScale() {
  const Engine::Rect safe = Engine::Application::SafeArea();
  return safe.width > 0 ? safe.height / safe.width : 0.0f;
}

float VxAutoCanvasMatch::MatchFor(float referenceWidth, float referenceHeight, float screenWidth, float screenHeight) {
  return referenceHeight / referenceWidth < screenHeight / screenWidth ? 0.0f : 1.0f;
}

void VxAutoCanvasMatch::Awake() {
  if (!scaler) scaler = GetComponent<Engine::CanvasScaler>();
  if (scaler) {
    sizeX = scaler->ReferenceResolution().x;
    sizeY = scaler->ReferenceResolution().y;
  }
  RecordSize();
  // At once as well, so the first frame is drawn at the right scale.
  ChageMatch();
}

void VxAutoCanvasMatch::FixedUpdate() { ChageMatch(); }

void VxAutoCanvasMatch::RecordSize() {
  if (Engine::RectTransform* rect = rectTransform()) {
    width_ = rect->Size().x;
    height_ = rect->Size().y;
  }
}

void VxAutoCanvasMatch::ChageMatch() {
  // The canvases fit the safe area (the screen less a phone's notch and bar).
  const Engine::Rect safe = Engine::Application::SafeArea();
  const float width = safe.width, height = safe.height;
  // A minimised window reports no size: keep what was right before.
  if (!scaler || width <= 0 || height <= 0 || sizeX <= 0 || sizeY <= 0) return;
  matchWidthOrHeight = MatchFor(sizeX, sizeY, width, height);
  if (scaler->MatchWidthOrHeight() == matchWidthOrHeight) return;
  Engine::Log::Info(
      Engine::Format("VxAutoCanvasMatch::ChageMatch() rate = {0}, height = {1}, width = {2}, Screen.rate = {3}, "
                     "matchWidthOrHeight = {4}",
                     sizeY / sizeX, height, width, height / width, matchWidthOrHeight));
  scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
  RecordSize();
}

}  // namespace Vexlo
