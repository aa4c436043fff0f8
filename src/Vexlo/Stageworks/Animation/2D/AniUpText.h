#pragma once
// AniUpText: an Ani2d over a text: the size curve scales its font size, the
// alpha curve sets its alpha, and a shown number becomes its text.
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/Animation/2D/Ani2d.h"

namespace Vexlo {

class AniUpText : public Ani2d {
 public:
  Engine::Ref<Engine::Text> txtThis;  // the own object's when unset
  int fontSizeOriginal = 0;

  void SetShowNumber(int32_t num) override;

 protected:
  void OnAwake() override;
  void UpdateSizeChild(float sizeRate) override;
  void UpdateAlphaChild(float alphaNow) override;
  void ResetChild() override;
};

}  // namespace Vexlo
