#pragma once
// FontMetrics measured with the font stack's real glyph advances, so that
// preferred widths and wrapping in the layout match what is drawn.
#include <memory>

#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/UI/FontMetrics.h"

namespace Engine::Sdl {

class SdlFontMetrics final : public FontMetrics {
 public:
  explicit SdlFontMetrics(std::shared_ptr<const FontStack> fonts) : fonts_(std::move(fonts)) {}
  float LineWidth(std::string_view utf8, float fontSize, SystemLanguage language) const override;
  float LineHeight(float fontSize, SystemLanguage language) const override;
  bool Draws(char32_t codePoint, SystemLanguage language) const override;
  // Ascent, descent and line skip per unit of font size of a language's lines.
  FaceMetrics LineMetrics(SystemLanguage language) const;

 private:
  std::shared_ptr<const FontStack> fonts_;
};

}  // namespace Engine::Sdl
