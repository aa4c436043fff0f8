#pragma once
// Image: draws a sprite (or a plain rectangle without one) in its rectangle,
// tinted by its colour. A Filled image draws only `fillAmount` (0..1) of the
// picture, growing from the fill origin in the fill method's direction (the
// bars of the game). Its preferred size for layout is the sprite's size.
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutElement.h"

namespace Engine {

class Image : public Graphic, public LayoutSource {
 public:
  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
  void SetNativeSize();

  float PreferredWidth() const override { return sprite_ ? sprite_.Size().x : 0; }
  float PreferredHeight() const override { return sprite_ ? sprite_.Size().y : 0; }

  void Draw(DrawList& list, const std::optional<Rect>& clip) const override;

 private:
  Sprite sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace Engine
