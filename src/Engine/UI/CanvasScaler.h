#pragma once
// CanvasScaler: how a root canvas's units map to screen pixels. In
// ScaleWithScreenSize mode (the default) the reference resolution is laid out
// to fit the screen: match 0 scales by width (screen width / reference
// width), 1 by height, values between blend the two logarithmically. In
// ConstantPixelSize mode the factor is a fixed number.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode Mode() const { return mode_; }
  void SetMode(ScaleMode mode);
  Vector2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 resolution);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  float ConstantScaleFactor() const { return constant_; }
  void SetConstantScaleFactor(float factor);

  float ScaleFactorFor(Vector2 screen) const;

 protected:
  void Awake() override { Refit(); }

 private:
  void Refit();
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080, 1920};
  float match_ = 0;
  float constant_ = 1;
};

}  // namespace Engine
