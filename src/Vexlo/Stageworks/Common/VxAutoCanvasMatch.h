#pragma once
// VxAutoCanvasMatch: keeps a canvas scaler's width-or-height match right for
// the screen's shape, so the portrait reference layout always fits: on a
// screen relatively taller than the reference it scales by width (match 0),
// otherwise by height (match 1). It sits on the canvas beside the scaler,
// applies the rule when it is created and at every fixed step, and logs the
// change only when the value changes. A screen of size 0 (a minimised window)
// leaves the match as it was.
//
// Width and Height publish the canvas size in canvas units, recorded at
// creation and again whenever the match changes.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasScaler.h"

namespace Vexlo {

class VxAutoCanvasMatch : public Engine::Component {
 public:
  float sizeX = 1080;  // reference width; the scaler's at creation
  float sizeY = 1920;  // reference height; the scaler's at creation
  float matchWidthOrHeight = 0;
  Engine::Ref<Engine::CanvasScaler> scaler;  // the own object's

  static float Width();
  static float Height();
  // The screen height over its width in pixels (0 for a screen without width).
  static float GetScreenScale();
  // The match for a reference and a screen: 0 when the screen is taller than
  // the reference, else 1.
  static float MatchFor(float referenceWidth, float referenceHeight, float screenWidth, float screenHeight);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void ChageMatch();
  void RecordSize();
};

}  // namespace Vexlo
