/*
 * Counts a displayed number up or down in steps. Set stores the start and the remainder,
 * FixedUpdate moves a part from one to the other, and evtChangNum carries the new value to the
 * text or digit display through OnChangText.
 */
#include "Vexlo/Stageworks/Animation/2D/AniRunScore.h"

#include <charconv>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Vexlo {

void AniRunScore::Awake() {
  if (txtThis) txtThis->SetText("0");
  if (imgNumber) imgNumber->Set(0);
  Engine::Ref<AniRunScore> self = this;
  evtChangNum.Set([self](int32_t n) {
    if (self) self->OnChangText(n);
  });
}

void AniRunScore::OnChangText(int32_t i_iNum) {
  if (txtThis) txtThis->SetText(std::to_string(i_iNum));
  if (imgNumber) imgNumber->Set(i_iNum);
}

int32_t AniRunScore::Shown() const {
  if (txtThis) {
    // A text that is not a number counts as 0.
    const std::string& text = txtThis->GetText();
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  return imgNumber ? imgNumber->Get() : 0;
}

void AniRunScore::Set(int32_t i_iNow, int32_t i_iAdd) {
  iNumberNow = i_iNow;
  iNumberAdd = i_iAdd;
  fTimeNow = fTimeChang;
}

// Starts from what is on display, so a count cut short goes on without a jump: with 30 shown,
// Set(100) counts 70 more. If the value is already shown, nothing runs and evtEndAni is not
// raised.
void AniRunScore::Set(int32_t i_iNow) {
  const int32_t shown = Shown();
  Set(shown, i_iNow - shown);
}

void AniRunScore::FixedUpdate() {
  if (iNumberAdd == 0) return;
  fTimeNow -= Engine::Time::DeltaTime();
  if (fTimeNow > 0) return;
  // Adding the interval instead of resetting the timer carries the overshoot into the next step.
  fTimeNow += fTimeChang;
  int32_t step;
  // At the default scale a remainder of 57 gives 5.7, cut to a step of 5. Between 11 and 19 the
  // step is already 1.
  if (iNumberAdd > 10)
    step = std::max(1, static_cast<int32_t>(fAddScale * static_cast<float>(iNumberAdd)));
  else if (iNumberAdd > 0)
    step = 1;
  else if (iNumberAdd < -10)
    step = std::min(-1, static_cast<int32_t>(fAddScale * static_cast<float>(iNumberAdd)));
  else
    step = -1;
  iNumberNow += step;
  iNumberAdd -= step;
  // A sound still playing is left to run on, not restarted at each step.
  if (step > 0 && audioPlay && !audioPlay->IsPlaying()) audioPlay->Play();
  evtChangNum.Raise(iNumberNow);
  if (iNumberAdd == 0) evtEndAni.Raise();
}

}  // namespace Vexlo
