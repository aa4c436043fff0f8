#pragma once
// VxImgCount: a count shown as a row of icons (lives, stars): the first
// `Count` icons show the present picture, the following ones up to ShowCount
// the absent picture, the rest are hidden. With imageRate above 1 each icon
// holds that many units and the last one is filled partly.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Image.h"

namespace Vexlo {

class VxImgCount : public Engine::Component {
 public:
  Engine::Sprite spriteOn;   // a present unit
  Engine::Sprite spriteOff;  // an absent unit
  int32_t imageRate = 1;     // units per icon
  std::vector<Engine::Ref<Engine::Image>> imageAr;

  int32_t Count() const { return count_; }
  int32_t ShowCount() const { return showCount_; }

  void SetCount(int32_t count);
  void SetCount(int32_t count, int32_t countMax);
  void SetHalfCount(int32_t count);
  // Shows or hides the whole component's object.
  void SetShow(bool isShow);
  // How many icons are in use (at most the number of icons).
  void SetShow(int32_t count);

 protected:
  void Awake() override;

 private:
  int32_t count_ = 0;
  int32_t showCount_ = 0;
};

}  // namespace Vexlo
