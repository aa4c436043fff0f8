#pragma once
// The headless backend with the real fonts: no window and no sound device,
// but text is measured by the same font stack the window draws with, and any
// frame can be drawn to a PNG file through SDL's software renderer. Screenshot
// tests and `tolvane --screenshot-tour` run scenes on it.
#include <memory>
#include <string>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Backend/Sdl/DrawListRenderer.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/SdlFontMetrics.h"

namespace Engine::Sdl {

class OffscreenBackend final : public HeadlessBackend {
 public:
  explicit OffscreenBackend(int width = 1080, int height = 1920);
  ~OffscreenBackend() override;

  std::shared_ptr<const FontMetrics> Fonts() override { return metrics_; }

  // Draws the last frame presented; the picture is the screen's size. The
  // text cache figures count this drawing only.
  const OffscreenTarget& DrawLastFrame();
  const TextCacheStats& TextStats() const;
  // Draws the last frame and writes it; false (logged) when it cannot.
  bool SavePng(const std::string& path);

 private:
  std::shared_ptr<FontStack> fonts_;
  std::shared_ptr<SdlFontMetrics> metrics_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<DrawListRenderer> renderer_;
};

// Draws one draw list at its own screen size and writes it as a PNG.
bool RenderToPng(const DrawList& list, const std::string& path);

}  // namespace Engine::Sdl
