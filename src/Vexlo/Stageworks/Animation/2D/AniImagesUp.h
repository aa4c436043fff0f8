#pragma once
// AniImagesUp: plays a row of image animations one after another in a new
// random order, one every timeSub seconds on the fixed step, and raises
// endAniEvent after the last (the armour tier effect).
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpImage.h"
#include "Vexlo/Stageworks/Animation/VAnimation.h"

namespace Vexlo {

class AniImagesUp : public VAnimation {
 public:
  std::vector<Engine::Ref<AniUpImage>> aniImages;
  float timeSub = 0.2f;     // seconds between two images
  bool isTestPlay = false;  // test switch: plays at the next fixed step
  bool isRun = false;
  int32_t runCount = 0;  // images played in this run
  float timeNow = 0.2f;
  Engine::Event<Engine::GameObject*> endAniEvent;

  // Shuffles the images and plays the first at the next fixed step.
  void Play() override;
  void Stop() override { isRun = false; }

 protected:
  void FixedUpdate() override;
};

}  // namespace Vexlo
