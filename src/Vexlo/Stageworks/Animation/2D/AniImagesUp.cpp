/*
 * Starts the images of a list in shuffled order, one per timeSub seconds, driven by the fixed
 * step.
 */
#include "Vexlo/Stageworks/Animation/2D/AniImagesUp.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Vexlo/Helper/VxRand.h"

namespace Vexlo {

void AniImagesUp::Play() {
  if (aniImages.empty()) return;
  VxRand::RandSTL(aniImages);
  runCount = 0;
  // A zero timer lets the first image start on the next fixed step without waiting.
  timeNow = 0;
  isRun = true;
}

void AniImagesUp::FixedUpdate() {
  if (isTestPlay) {
    isTestPlay = false;
    Play();
  }
  if (!isRun) return;
  timeNow -= Engine::Time::DeltaTime();
  if (timeNow > 0) return;
  timeNow = timeSub;
  if (runCount < static_cast<int32_t>(aniImages.size())) {
    // An empty entry still uses up its turn.
    if (AniUpImage* image = aniImages[static_cast<size_t>(runCount)].Get()) image->Replay();
    ++runCount;
  }
  if (runCount >= static_cast<int32_t>(aniImages.size())) {
    // The end is raised in the step that starts the last image, not when that image finishes.
    // Clearing isRun first lets a listener call Play again.
    isRun = false;
    endAniEvent.Raise(&gameObject());
  }
}

}  // namespace Vexlo
