/*
 * Redraws a row of icons from a whole count, with one unit per icon or several. Both drawing
 * methods walk the full list, so icons left over from a larger count are hidden again. SetShow
 * only stores the limit, which takes effect at the next SetCount with an imageRate of 1.
 */
#include "Vexlo/Stageworks/2D/Number/VxImgCount.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace Vexlo {
namespace {
void Show(Engine::Image* image, bool on) {
  if (image) image->gameObject().SetActive(on);
}
}  // namespace

void VxImgCount::Awake() { showCount_ = static_cast<int32_t>(imageAr.size()); }

void VxImgCount::SetCount(int32_t count) {
  if (imageRate > 1) {
    SetHalfCount(count);
    return;
  }
  const int32_t n = static_cast<int32_t>(imageAr.size());
  count_ = std::clamp(count, 0, n);
  for (int32_t i = 0; i < n; ++i) {
    Engine::Image* image = imageAr[static_cast<size_t>(i)].Get();
    if (!image) continue;
    // With 5 icons, count 2 and a limit of 4, icons 0 and 1 get spriteOn, 2 and 3 get spriteOff
    // and 4 is hidden. A count above the limit still shows all its icons.
    if (i < count_ || i < showCount_) {
      const Engine::Sprite& sprite = i < count_ ? spriteOn : spriteOff;
      image->SetSprite(sprite);
      image->SetFillAmount(1);
      Show(image, static_cast<bool>(sprite));  // a missing picture hides its icon
    } else {
      Show(image, false);
    }
  }
}

void VxImgCount::SetCount(int32_t count, int32_t countMax) {
  // The limit goes first because SetCount draws with it.
  SetShow(countMax);
  SetCount(count);
}

void VxImgCount::SetHalfCount(int32_t count) {
  const int32_t n = static_cast<int32_t>(imageAr.size());
  const int32_t rate = std::max(imageRate, 1);
  count_ = std::clamp(count, 0, rate * n);
  // With rate 2 and count 3, full is 1 and rest is 1: icon 0 is filled fully, icon 1 to 0.5, and
  // the others are hidden.
  const int32_t full = count_ / rate, rest = count_ % rate;
  for (int32_t i = 0; i < n; ++i) {
    Engine::Image* image = imageAr[static_cast<size_t>(i)].Get();
    if (!image) continue;
    if (i < full || (i == full && rest > 0)) {
      image->SetSprite(spriteOn);
      image->SetType(Engine::ImageType::Filled);
      image->SetFillAmount(i < full ? 1.0f : static_cast<float>(rest) / static_cast<float>(rate));
      Show(image, true);
    } else {
      Show(image, false);
    }
  }
}

void VxImgCount::SetShow(bool isShow) { gameObject().SetActive(isShow); }

void VxImgCount::SetShow(int32_t count) { showCount_ = std::min(count, static_cast<int32_t>(imageAr.size())); }

}  // namespace Vexlo
