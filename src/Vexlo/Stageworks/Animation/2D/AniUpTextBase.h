#pragma once
// AniUpTextBase: what the rising texts share (AniUpText, and AniUpHurt when
// it drives a text): the size curve scales the text's font size from the size
// it had at the start, a reset puts that size back, a shown number becomes
// its text.
#include <cstdint>
#include <string>

#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/Animation/2D/Ani2d.h"

namespace Vexlo {

class AniUpTextBase : public Ani2d {
 public:
  Engine::Ref<Engine::Text> txtThis;  // the own object's when unset
  int fontSizeOriginal = 0;

 protected:
  void ResetChild() override;
  // The font size at `sizeRate` times the starting one; txtThis is set.
  void ScaleText(float sizeRate);
  // `num` as the text; txtThis is set.
  void ShowText(int32_t num);
  // The object has neither a text nor a digit display to drive.
  [[noreturn]] void ThrowNotTextOrNumber() const;
  // The driven element is gone.
  [[noreturn]] void ThrowNoTarget() const;
};

}  // namespace Vexlo
