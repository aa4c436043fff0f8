/*
 * Turns the last presented draw list into a picture on demand. The target and its renderer are
 * kept between calls and rebuilt only when the frame's size changes, so cached glyphs and pictures
 * carry over from one drawing to the next. RenderToPng instead builds both for a single list and
 * drops them afterwards.
 */
#include "Engine/Backend/Sdl/OffscreenBackend.h"

namespace Engine::Sdl {

OffscreenBackend::OffscreenBackend(int width, int height)
    : HeadlessBackend(width, height), fonts_(SharedFontStack()), metrics_(std::make_shared<SdlFontMetrics>(fonts_)) {
  FontMetrics::SetCurrent(metrics_);
}

OffscreenBackend::~OffscreenBackend() {
  // Withdrawn only while still current, so metrics set by someone else in the meantime stay in
  // force.
  if (&FontMetrics::Current() == metrics_.get()) FontMetrics::SetCurrent(nullptr);
}

const OffscreenTarget& OffscreenBackend::DrawLastFrame() {
  const DrawList& frame = LastFrame();
  const int w = frame.screenWidth > 0 ? frame.screenWidth : ScreenWidth();
  const int h = frame.screenHeight > 0 ? frame.screenHeight : ScreenHeight();
  if (!target_ || target_->Width() != w || target_->Height() != h) {
    // Draws through the old target's SDL renderer, so it has to go before that target does.
    renderer_.reset();
    target_ = std::make_unique<OffscreenTarget>(w, h);
    renderer_ = std::make_unique<DrawListRenderer>(target_->Renderer(), fonts_);
  }
  renderer_->Text().ResetStats();
  renderer_->Render(frame, 1);
  return *target_;
}

const TextCacheStats& OffscreenBackend::TextStats() const {
  static const TextCacheStats none;
  return renderer_ ? renderer_->Text().Stats() : none;
}

bool OffscreenBackend::SavePng(const std::string& path) { return DrawLastFrame().SavePng(path); }

bool RenderToPng(const DrawList& list, const std::string& path) {
  OffscreenTarget target(list.screenWidth, list.screenHeight);
  DrawListRenderer renderer(target.Renderer(), SharedFontStack());
  renderer.Render(list, 1);
  return target.SavePng(path);
}

}  // namespace Engine::Sdl
