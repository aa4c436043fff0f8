#pragma once
// One damage number over a fighter: the amount (or the miss text) with the
// icon of its element, rising and fading, then gone (with less motion it
// fades where it appeared). Spawned by the fighter's panel for every shown hit.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Tolvane::Fight {

class HurtItem : public Engine::Component {
 public:
  static constexpr float LIFE_SECONDS = 0.9f;
  static constexpr float RISE_PIXELS = 170;

  Engine::Ref<Engine::Text> txtMiss;
  Engine::Ref<Engine::Text> txtNumber;
  Engine::Ref<Engine::Image> imgElement;

  // A number of `number` in the look of element `type` (an ElementType
  // value); 0 shows the miss text. An element above 0 shows its icon.
  void Play(int32_t number, int32_t type);
  float Age() const { return age_; }

 protected:
  void Update() override;

 private:
  float age_ = 0;
  float startY_ = 0;
  bool playing_ = false;
};

}  // namespace Tolvane::Fight
