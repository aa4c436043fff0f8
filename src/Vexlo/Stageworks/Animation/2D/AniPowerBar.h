#pragma once
// AniPowerBar: a hit-point or armour bar of two filled images drawn over each
// other, the front bar and the trailing bar. On a loss the front bar jumps to
// the new value and the trailing bar eases down to it over timeRunMax
// seconds; on a gain the trailing bar jumps and the front bar eases up. The
// easing runs on the fixed step; a run time of 0 or less jumps at once.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Image.h"
#include "Vexlo/Stageworks/Animation/VAnimation.h"

namespace Vexlo {

class AniPowerBar : public VAnimation {
 public:
  Engine::Ref<Engine::Image> imgBarUpShow;    // the front bar
  Engine::Ref<Engine::Image> imgBarDownShow;  // the trailing bar
  float timeRunMax = 1;                       // seconds of an easing
  float timeNow = 0;
  float valueOrigin = 0;
  float valueAdd = 0;
  Engine::Sprite spriteOrigin;         // the front bar's sprite before a temporary change
  Engine::Event<float> changNumEvent;  // each eased value
  Engine::Event<> aniEndEvent;         // an easing with a temporary sprite ended

  // The front bar's fill, 0..1.
  float FillAmount() const;
  // Moves the bars towards `valTarget` (0..1).
  void Set(float valTarget);
  // The same, showing `spriteChange` on both bars until the easing ends.
  void Set(float valTarget, Engine::Sprite spriteChange);
  // Both bars at `value` at once, no easing.
  void SetBarValue(float value);
  void SetUpBarValue(float value);
  void SetDownBarValue(float value);
  bool IsEasing() const { return valueAdd != 0; }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void Step(float seconds);
  void Finish();
  float DownFill() const;
  bool spriteChanged_ = false;
};

}  // namespace Vexlo
