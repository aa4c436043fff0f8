/*
 * Moves a text leftwards through its box and, once it has left, loads the next one and starts over
 * at the right.
 */
#include "Vexlo/Stageworks/Animation/2D/AniNewsTicker.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Vexlo {

void AniNewsTicker::Awake() {
  if (Engine::RectTransform* own = rectTransform()) fLenX = own->Size().x / 2;
  if (rtranText && !txtContent) txtContent = rtranText->GetComponent<Engine::Text>();
  // Saved before ResetText, which falls back on it when the queue is empty.
  if (txtContent) strConstText = txtContent->GetText();
  ResetText();
}

void AniNewsTicker::ResetText() {
  if (!rtranText || !txtContent) return;
  if (!strList.empty()) {
    txtContent->SetText(strList.front());
    strList.pop_front();
  } else {
    txtContent->SetText(strConstText);
  }
  const float half = txtContent->PreferredWidth() / 2;
  Engine::Vector3 p = rtranText->LocalPosition();
  // With a box 400 wide and a centred text 100 wide, x runs from 200 + 50 = 250 to -250, so the
  // text starts and ends just outside.
  p.x = fLenX + half;
  rtranText->SetLocalPosition(p);
  vecEnd = {-fLenX - half, p.y, p.z};
}

void AniNewsTicker::FixedUpdate() {
  if (!rtranText) return;
  Engine::Vector3 p = rtranText->LocalPosition();
  p.x -= fSpeed * Engine::Time::DeltaTime();
  rtranText->SetLocalPosition(p);
  if (p.x < vecEnd.x) {
    // The next text is chosen before the event, so one queued by a listener waits for a later
    // pass.
    ResetText();
    showEndEvent.Raise();
  }
}

}  // namespace Vexlo
