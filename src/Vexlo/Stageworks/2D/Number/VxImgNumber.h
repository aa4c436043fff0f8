#pragma once
// VxImgNumber: a non-negative whole number drawn with one image per digit
// position (index 0 the leftmost), the digit pictures taken from a sprite set
// whose entries 0..9 are the digits. A value wider than the positions shows
// all nines; leading zeros are hidden unless bUseActive; the value 0 shows
// its single 0 unless isShowZeor is false. After each change the own
// rectangle is marked for layout, so a layout group closes hidden gaps.
#include <vector>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Vexlo {

class VxSprites;  // the sprite sets of the framework

class VxImgNumber : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Image>> imgNumberAr;  // digit positions, most significant first
  Engine::Ref<VxSprites> sprites;                       // entry d shows digit d
  bool isShowZeor = true;
  bool bUseActive = false;  // all positions stay visible (leading zeros shown)
  int32_t iNumber = 0;
  float sizeOriginal_x = 0, sizeOriginal_y = 0;  // the first position's size at creation

  void Set(int32_t showNum);
  int32_t Get() const { return iNumber; }
  void SetSprites(VxSprites* i_sprites);
  // Every position's size becomes the original size x `size`.
  void SetSize(float size);
  float Alpha() const;
  void SetAlpha(float alpha);
  // Puts digit `showNum` into position `index` and shows or hides it.
  void SetImageActive(int index, int showNum, bool active);

 protected:
  void Awake() override;
};

}  // namespace Vexlo
