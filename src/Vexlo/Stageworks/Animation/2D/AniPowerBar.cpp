/*
 * Eases one of two overlaid bars towards the other. Set moves the leading bar to the target at
 * once and records start, distance and time; Step moves the lagging bar along, and Finish joins
 * them. The sign of valueAdd tells which bar lags, and zero means no easing is running.
 */
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace Vexlo {

float AniPowerBar::FillAmount() const { return imgBarUpShow ? imgBarUpShow->FillAmount() : 0.0f; }
float AniPowerBar::DownFill() const { return imgBarDownShow ? imgBarDownShow->FillAmount() : 0.0f; }

void AniPowerBar::Awake() { valueOrigin = FillAmount(); }

void AniPowerBar::SetUpBarValue(float value) {
  if (imgBarUpShow) imgBarUpShow->SetFillAmount(value);
}

void AniPowerBar::SetDownBarValue(float value) {
  if (imgBarDownShow) imgBarDownShow->SetFillAmount(value);
}

void AniPowerBar::SetBarValue(float value) {
  SetUpBarValue(value);
  SetDownBarValue(value);
  valueOrigin = value;
}

void AniPowerBar::Set(float valTarget) {
  // A loss under way eases the trailing bar: measure from where it is now.
  const float current = valueAdd < 0 ? DownFill() : FillAmount();
  // With both bars at 0.8, Set(0.5) puts the front at 0.5 and eases the trailing bar from 0.8 with
  // valueAdd -0.3. A Set(0.6) when that bar has reached 0.725 still counts as a loss, now from
  // 0.725.
  float start;
  if (valTarget > current) {
    // A gain that interrupts a loss lifts the front bar to the trailing one first, so it eases on
    // from there.
    if (FillAmount() < DownFill()) SetUpBarValue(DownFill());
    start = FillAmount();
    SetDownBarValue(valTarget);
  } else {
    if (DownFill() < FillAmount()) SetDownBarValue(FillAmount());
    start = DownFill();
    SetUpBarValue(valTarget);
  }
  valueOrigin = start;
  valueAdd = valTarget - start;
  timeNow = timeRunMax;
  // Nothing to ease, or no time to ease in: the bars are where they end.
  if (valueAdd == 0 || timeRunMax <= 0) Finish();
}

void AniPowerBar::Set(float valTarget, Engine::Sprite spriteChange) {
  // A second change during the first must not save the temporary sprite as the original.
  if (imgBarUpShow && !spriteChanged_) spriteOrigin = imgBarUpShow->GetSprite();
  if (imgBarUpShow) imgBarUpShow->SetSprite(spriteChange);
  if (imgBarDownShow) imgBarDownShow->SetSprite(spriteChange);
  // Set before the call below, which may finish at once and must then restore the sprites.
  spriteChanged_ = true;
  Set(valTarget);
}

void AniPowerBar::FixedUpdate() { Step(Engine::Time::DeltaTime()); }

void AniPowerBar::Step(float seconds) {
  if (valueAdd == 0) return;
  timeNow -= seconds;
  if (timeNow > 0) {
    // Going from 0.8 to 0.5 in 1 s, after 0.25 s this gives 0.8 - 0.3 * 0.25 = 0.725.
    const float value = std::clamp(valueOrigin + valueAdd * (timeRunMax - timeNow) / timeRunMax, 0.0f, 1.0f);
    if (valueAdd > 0)
      SetUpBarValue(value);
    else
      SetDownBarValue(value);
    changNumEvent.Raise(value);
    return;
  }
  Finish();
}

void AniPowerBar::Finish() {
  // The lagging bar copies the leading one, so both end on exactly the same fill. changNumEvent is
  // not raised for this final value.
  if (valueAdd > 0)
    SetUpBarValue(DownFill());
  else
    SetDownBarValue(FillAmount());
  valueOrigin += valueAdd;
  valueAdd = 0;
  timeNow = 0;
  if (spriteChanged_) {
    // The easing state and this flag are cleared before aniEndEvent, so a listener can start a new
    // easing.
    spriteChanged_ = false;
    if (imgBarUpShow) imgBarUpShow->SetSprite(spriteOrigin);
    if (imgBarDownShow) imgBarDownShow->SetSprite(spriteOrigin);
    aniEndEvent.Raise();
  }
}

}  // namespace Vexlo
