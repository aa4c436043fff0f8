#pragma once
// AniUpImage: an Ani2d over an image; the alpha curve sets the image's alpha
// while isUesAlpha.
#include "Engine/UI/Image.h"
#include "Vexlo/Stageworks/Animation/2D/Ani2d.h"

namespace Vexlo {

class AniUpImage : public Ani2d {
 public:
  Engine::Ref<Engine::Image> image;  // the own object's when unset
  bool isUesAlpha = true;

  using Ani2d::Play;
  // Sets whether the alpha curve applies, then starts.
  void Play(bool useAlpha);

 protected:
  void OnAwake() override;
  void UpdateAlphaChild(float alphaNow) override;
};

}  // namespace Vexlo
