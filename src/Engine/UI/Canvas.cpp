/*
 * Finds a canvas's place in the hierarchy and fits root canvases to the screen. FitToScreen takes
 * its factor from the scaler on the topmost canvas, or 1 without one, and divides the screen size
 * by it.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/CanvasScaler.h"

namespace Engine {

bool Canvas::IsRootCanvas() const {
  const GameObject* parent = gameObject().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  // The walk goes on past the first canvas found, so the topmost one wins.
  for (GameObject* p = gameObject().Parent(); p; p = p->Parent())
    if (Canvas* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
  if (auto* scaler = root->GetComponent<CanvasScaler>())
    return scaler->ScaleFactorFor(
        {static_cast<float>(Application::ScreenWidth()), static_cast<float>(Application::ScreenHeight())});
  return 1;
}

bool Canvas::FitToScreen() {
  RectTransform* rect = rectTransform();
  if (!rect || !IsRootCanvas()) return false;
  const Vector2 screen{static_cast<float>(Application::ScreenWidth()), static_cast<float>(Application::ScreenHeight())};
  const float scale = ScaleFactor();
  const Vector2 before = rect->Size();
  // With both anchors at one point the size delta is the whole size. A 1920x1080 screen at scale 2
  // gives 960x540 units, which the local scale brings back to full size.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({screen.x / scale, screen.y / scale});
  rect->SetLocalEulerAngles({});
  rect->SetLocalScale({scale, scale, 1});
  rect->SetPosition({screen.x / 2, screen.y / 2, 0});
  return !(rect->Size() == before);
}

}  // namespace Engine
