/*
 * Finds the outermost canvas above an object and fits it to the safe area. FitToScreen takes its
 * factor from ScaleFactor, which asks the scaler on the root canvas and gives 1 when there is
 * none.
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
  // Goes on to the top of the hierarchy without stopping at the first canvas: the last one found
  // is the outermost.
  for (GameObject* p = gameObject().Parent(); p; p = p->Parent())
    if (Canvas* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
  if (auto* scaler = root->GetComponent<CanvasScaler>()) {
    const Rect safe = Application::SafeArea();
    return scaler->ScaleFactorFor({safe.width, safe.height});
  }
  return 1;
}

bool Canvas::FitToScreen() {
  RectTransform* rect = rectTransform();
  if (!rect || !IsRootCanvas()) return false;
  // The safe area: the screen less a phone's notch and gesture bar.
  const Rect safe = Application::SafeArea();
  const float scale = ScaleFactor();
  const Vector2 before = rect->Size();
  const Vector3 beforeAt = rect->Position();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  // A safe area 1080 wide at factor 1.5 gives 720 units, which the local scale below turns back
  // into 1080 pixels.
  rect->SetSizeDelta({safe.width / scale, safe.height / scale});
  rect->SetLocalEulerAngles({});
  rect->SetLocalScale({scale, scale, 1});
  rect->SetPosition({safe.x + safe.width / 2, safe.y + safe.height / 2, 0});
  // The position counts too: a safe area can move and keep its size.
  return !(rect->Size() == before) || !(rect->Position() == beforeAt);
}

}  // namespace Engine
