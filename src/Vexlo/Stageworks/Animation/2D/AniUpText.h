#pragma once
// AniUpText: an Ani2d over a text: the size curve scales its font size, the
// alpha curve sets its alpha, and a shown number becomes its text.
#include "Vexlo/Stageworks/Animation/2D/AniUpTextBase.h"

namespace Vexlo {

class AniUpText : public AniUpTextBase {
 public:
  void SetShowNumber(int32_t num) override;

 protected:
  void OnAwake() override;
  void UpdateSizeChild(float sizeRate) override;
  void UpdateAlphaChild(float alphaNow) override;
};

}  // namespace Vexlo
