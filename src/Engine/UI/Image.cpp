/*
 * Turns the image's state into one DrawImage command and keeps layout in step with the sprite.
 * Changing the sprite can change the preferred size, so it marks the rectangle for a layout
 * rebuild; the fill amount only affects drawing and marks nothing.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

void Image::SetSprite(Sprite sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  if (RectTransform* r = rectTransform()) Layout::MarkLayoutForRebuild(*r);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& r = RequireRect();
  r.SetAnchors(r.AnchorMin(), r.AnchorMin());  // a fixed size needs point anchors on both axes
  r.SetSizeDelta(sprite_.Size());
  Layout::MarkLayoutForRebuild(r);
}

void Image::Draw(DrawList& list, const std::optional<Rect>& clip) const {
  DrawImage d;
  DrawnBox(d.rect, d.rotation);
  d.color = DrawnColor();
  // The sprite wins over the material's main texture; with neither, the sprite fields keep their
  // defaults.
  if (sprite_) {
    d.sprite = sprite_.Path();
    d.spriteSize = sprite_.Size();
  } else if (const Material* m = MaterialOrNull(); m && m->mainTexture) {
    d.sprite = m->mainTexture.Path();
    d.spriteSize = m->mainTexture.Size();
  }
  if (const Material* m = MaterialOrNull()) d.uvOffset = m->MainTextureOffset();
  d.type = type_;
  d.fillMethod = fillMethod_;
  d.fillOrigin = fillOrigin_;
  d.fillClockwise = fillClockwise_;
  // Only Filled uses the stored amount: with 0.3 stored, a Simple image still sends 1 and is drawn
  // whole.
  d.fillAmount = type_ == ImageType::Filled ? fillAmount_ : 1;
  d.preserveAspect = preserveAspect_;
  d.clip = clip;
  d.object = gameObject().Path();
  list.commands.push_back(std::move(d));
}

}  // namespace Engine
