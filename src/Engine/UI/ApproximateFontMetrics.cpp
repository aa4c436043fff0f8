/*
 * Estimates text size without a font by adding up a fixed advance for each decoded character; the
 * language plays no part.
 */
#include "Engine/UI/ApproximateFontMetrics.h"

#include "Engine/UI/Utf8.h"

namespace Engine {

float ApproximateFontMetrics::LineWidth(std::string_view utf8, float fontSize, SystemLanguage) const {
  float units = 0;
  for (size_t i = 0; i < utf8.size();) {
    // Next moves i past the character, so the loop has no increment.
    const char32_t c = Utf8::Next(utf8, i);
    units += Utf8::IsWide(c) ? 1.0f : c == U' ' ? 0.3f : 0.55f;
  }
  return units * fontSize;
}

float ApproximateFontMetrics::LineHeight(float fontSize, SystemLanguage) const { return 1.2f * fontSize; }

}  // namespace Engine
