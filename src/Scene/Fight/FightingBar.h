#pragma once
// A gauge of two fills over a track: the front fill shows the value (it falls
// to a lower value at once and climbs to a higher one over a short time), the
// trailing fill behind it shows where the value was and drains after it, so a
// hit leaves a visible strip of what it took.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Tolvane::Fight {

class FightingBar : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> front;
  Engine::Ref<Engine::Image> trail;
  float riseSeconds = 0.3f;   // a full bar's climb
  float drainSeconds = 0.6f;  // a full bar's drain of the trailing fill
  float drainDelay = 0.25f;   // the trailing fill waits this long after a fall

  // The new value (clamped to 0..1).
  void SetValue(float value);
  // Both fills at `value` at once (a new fighter).
  void Snap(float value);
  float Value() const { return target_; }
  float FrontFill() const { return frontFill_; }
  float TrailFill() const { return trailFill_; }

 protected:
  void Update() override;

 private:
  void Show();
  float target_ = 1, frontFill_ = 1, trailFill_ = 1, wait_ = 0;
};

}  // namespace Tolvane::Fight
