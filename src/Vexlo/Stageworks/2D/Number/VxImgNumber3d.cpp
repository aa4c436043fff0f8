/*
 * Draws a number by taking decimal digits off its low end, one for each renderer, and switching
 * off the renderers left over. Set picks the case and Show applies it to a single renderer, whose
 * picture changes only when it is turned on.
 */
#include "Vexlo/Stageworks/2D/Number/VxImgNumber3d.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"

namespace Vexlo {

void VxImgNumber3d::SetSprites(VxSprites* i_sprites) { sprites = i_sprites; }

void VxImgNumber3d::Show(Engine::SpriteRenderer& renderer, bool on, int digit) {
  renderer.SetEnabled(on);
  if (bUseActive) renderer.gameObject().SetActive(on);
  if (on && digit >= 0 && sprites) renderer.SetSprite(sprites->Get(static_cast<int64_t>(digit)));
}

void VxImgNumber3d::Set(int32_t i_iNumber) {
  iNumber = i_iNumber;
  const size_t n = imgNumberAr.size();
  if (std::to_string(i_iNumber).size() > n) {
    // All nines, every one shown (positions hidden by a shorter value come back).
    for (const auto& r : imgNumberAr)
      if (r) Show(*r, true, 9);
    return;
  }
  if (n == 0 || i_iNumber != 0) {
    int32_t remaining = i_iNumber;
    for (const auto& r : imgNumberAr) {
      if (!r) continue;
      if (remaining > 0) {
        // With 4 renderers, 305 gives 5, 0, 3; then remaining is 0 and the last one goes off. A
        // negative value that fits the width never enters this branch, so it shows nothing.
        Show(*r, true, remaining % 10);
        remaining /= 10;
      } else {
        Show(*r, false, -1);
      }
    }
    return;
  }
  // Zero needs its own case, because the loop above would show no digit for it.
  for (size_t i = 0; i < n; ++i)
    if (imgNumberAr[i]) Show(*imgNumberAr[i], i == 0, 0);
}

float VxImgNumber3d::Alpha() const {
  return !imgNumberAr.empty() && imgNumberAr.front() ? imgNumberAr.front()->GetColor().a : 0.0f;
}

void VxImgNumber3d::SetAlpha(float alpha) {
  for (const auto& r : imgNumberAr)
    if (r) {
      Engine::Color c = r->GetColor();
      c.a = alpha;
      r->SetColor(c);
    }
}

}  // namespace Vexlo
