#pragma once
// How wide and tall text is, for layout (preferred width, wrapping). The SDL
// backend measures with the real fonts; the headless backend approximates.
// Measurements are in reference-canvas units at the given font size.
#include <memory>
#include <string_view>

#include "Engine/Core/Application.h"

namespace Engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width of one line of UTF-8 text (no line breaks inside).
  virtual float LineWidth(std::string_view utf8, float fontSize, SystemLanguage language) const = 0;
  // Distance between two baselines.
  virtual float LineHeight(float fontSize, SystemLanguage language) const = 0;
  // Whether a face of the font stack has a glyph for the code point (one that
  // no face has is left out when drawn). Metrics without fonts draw everything.
  virtual bool Draws(char32_t codePoint, SystemLanguage language) const {
    (void)codePoint;
    (void)language;
    return true;
  }

  // The metrics every text uses; a headless approximation until a backend sets one.
  static const FontMetrics& Current();
  static void SetCurrent(std::shared_ptr<const FontMetrics> metrics);
};

}  // namespace Engine
