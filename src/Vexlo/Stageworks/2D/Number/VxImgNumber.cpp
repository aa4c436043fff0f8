/*
 * Splits a whole number into decimal digits and gives each digit position its picture and
 * visibility. Set tells apart values that are too wide, zero and the rest, and drives the
 * positions through SetImageActive in each case. Awake must have measured the first position
 * before SetSize runs, since sizes are scaled from that measurement.
 */
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"

namespace Vexlo {

void VxImgNumber::Awake() {
  if (!imgNumberAr.empty() && imgNumberAr.front()) {
    const Engine::Vector2 size = imgNumberAr.front()->RequireRect().Size();
    sizeOriginal_x = size.x;
    sizeOriginal_y = size.y;
  }
}

void VxImgNumber::SetSprites(VxSprites* i_sprites) { sprites = i_sprites; }

void VxImgNumber::SetImageActive(int index, int showNum, bool active) {
  Engine::Image* image = imgNumberAr.at(static_cast<size_t>(index)).Get();
  if (!image) return;
  if (sprites) image->SetSprite(sprites->Get(static_cast<int64_t>(showNum)));
  image->gameObject().SetActive(active);
}

void VxImgNumber::Set(int32_t showNum) {
  iNumber = showNum;
  const int n = static_cast<int>(imgNumberAr.size());
  const std::string text = std::to_string(showNum);
  // The width counts a minus sign too. Past this test the text fits, so n is at least 1 and the
  // padding length below cannot go negative.
  if (static_cast<int>(text.size()) > n) {
    // Too wide for the positions: all nines.
    for (int i = 0; i < n; ++i) SetImageActive(i, 9, true);
  } else if (n == 0 || showNum != 0) {
    // Digits padded with leading zeros; a negative value has no digits.
    std::string digits = showNum > 0 ? text : "";
    // With 4 positions, 42 becomes 0042: the first two positions are hidden unless bUseActive is
    // set, as seen turns true only at the 4. Zeros after that point, as in 402, stay visible.
    digits.insert(0, static_cast<size_t>(n) - digits.size(), '0');
    bool seen = false;
    for (int i = 0; i < n; ++i) {
      const int d = digits[static_cast<size_t>(i)] - '0';
      seen = seen || d > 0;
      SetImageActive(i, d, bUseActive || seen);
    }
    if (Engine::RectTransform* rect = rectTransform()) Engine::Layout::MarkLayoutForRebuild(*rect);
  } else {
    SetImageActive(0, 0, isShowZeor);
    for (int i = 1; i < n; ++i) SetImageActive(i, 0, bUseActive);
  }
}

void VxImgNumber::SetSize(float size) {
  for (const auto& image : imgNumberAr)
    if (image) {
      Engine::RectTransform& rect = image->RequireRect();
      // Scaled from the stored size, not the current one, so repeated calls do not compound.
      rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, sizeOriginal_x * size);
      rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, sizeOriginal_y * size);
    }
}

float VxImgNumber::Alpha() const {
  return !imgNumberAr.empty() && imgNumberAr.front() ? imgNumberAr.front()->Alpha() : 0.0f;
}

void VxImgNumber::SetAlpha(float alpha) {
  for (const auto& image : imgNumberAr)
    if (image) image->SetAlpha(alpha);
}

}  // namespace Vexlo
