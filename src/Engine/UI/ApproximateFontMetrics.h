#pragma once
// Font metrics without fonts, for headless runs: every character has a fixed
// advance as a fraction of the font size — 1.0 for East Asian wide
// characters, 0.3 for a space, 0.55 for everything else — and lines are 1.2
// font sizes apart. Good enough to lay out and wrap text in tests, and simple
// to compute by hand: "abc" at size 10 is 16.5 wide.
#include "Engine/UI/FontMetrics.h"

namespace Engine {

class ApproximateFontMetrics : public FontMetrics {
 public:
  float LineWidth(std::string_view utf8, float fontSize, SystemLanguage language) const override;
  float LineHeight(float fontSize, SystemLanguage language) const override;
};

}  // namespace Engine
