/*
 * Widths and heights come from the font stack per unit of font size and are multiplied by fontSize
 * here.
 */
#include "Engine/Backend/Sdl/SdlFontMetrics.h"

#include "Engine/Backend/Sdl/TextShaper.h"

namespace Engine::Sdl {

float SdlFontMetrics::LineWidth(std::string_view utf8, float fontSize, SystemLanguage language) const {
  return RunAdvance(utf8, language, *fonts_) * fontSize;
}

// Only the language's primary face counts: a character drawn from another face does not change the
// line's height.
float SdlFontMetrics::LineHeight(float fontSize, SystemLanguage language) const {
  return fonts_->Metrics(fonts_->PrimaryFace(language)).lineSkip * fontSize;
}

FaceMetrics SdlFontMetrics::LineMetrics(SystemLanguage language) const {
  return fonts_->Metrics(fonts_->PrimaryFace(language));
}

bool SdlFontMetrics::Draws(char32_t codePoint, SystemLanguage language) const {
  return fonts_->FaceFor(codePoint, language) != kNoFace;
}

}  // namespace Engine::Sdl
