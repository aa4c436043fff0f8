#pragma once
// One damage number over a fighter, on each copy the fighter's spawner
// (AniCreate) makes of its template: the amount in digit pictures (or the
// miss text) with the icon of its element. The copy's AniUpImgNumber rises,
// swells and fades it over LIFE_SECONDS (with less motion it fades where it
// appeared), then the spawner takes it back into its pool for the next hit.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpImgNumber.h"

namespace Tolvane::Fight {

class HurtItem : public Engine::Component {
 public:
  static constexpr float LIFE_SECONDS = 0.9f;
  static constexpr float RISE_PIXELS = 170;

  Engine::Ref<Engine::Text> txtMiss;
  Engine::Ref<Vexlo::VxImgNumber> imgNumber;
  Engine::Ref<Vexlo::AniUpImgNumber> aniNumber;
  Engine::Ref<Engine::Image> imgElement;
  Engine::Ref<Vexlo::VxSprites> elementSprites;  // the scene's "ElementList" when unset

  // A number of `number` in the look of element `type` (an ElementType
  // value); 0 shows the miss text. An element above 0 shows its icon and
  // tints the digits in the player's palette (colour is not the only sign: the
  // icon says it too).
  void Play(int32_t number, int32_t type);
  // Seconds since the last Play.
  float Age() const { return age_; }

 protected:
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace Tolvane::Fight
