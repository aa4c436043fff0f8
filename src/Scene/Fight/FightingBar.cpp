/*
 * Moves two fills toward a target: SetValue and Snap set it, Update advances the fills by the
 * frame time, and Show writes to an image only when its fill differs. The trailing fill is never
 * left below the front one.
 */
#include "Scene/Fight/FightingBar.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace Tolvane::Fight {

void FightingBar::SetValue(float value) {
  target_ = std::clamp(value, 0.0f, 1.0f);
  if (target_ < frontFill_) {
    frontFill_ = target_;
    wait_ = drainDelay;
  }
  if (trailFill_ < frontFill_) trailFill_ = frontFill_;
  Show();
}

void FightingBar::Snap(float value) {
  target_ = frontFill_ = trailFill_ = std::clamp(value, 0.0f, 1.0f);
  wait_ = 0;
  Show();
}

void FightingBar::Update() {
  const float dt = Engine::Time::DeltaTime();
  // The speed is per full bar, so with riseSeconds at 0.3 a climb from 0.5 to 1 takes 0.15
  // seconds.
  if (frontFill_ < target_) frontFill_ = std::min(target_, frontFill_ + dt / std::max(riseSeconds, 0.01f));
  if (trailFill_ < frontFill_) trailFill_ = frontFill_;
  if (trailFill_ > frontFill_) {
    if (wait_ > 0)
      wait_ -= dt;
    else
      trailFill_ = std::max(frontFill_, trailFill_ - dt / std::max(drainSeconds, 0.01f));
  }
  Show();
}

void FightingBar::Show() {
  if (front && front->FillAmount() != frontFill_) front->SetFillAmount(frontFill_);
  if (trail && trail->FillAmount() != trailFill_) trail->SetFillAmount(trailFill_);
}

}  // namespace Tolvane::Fight
