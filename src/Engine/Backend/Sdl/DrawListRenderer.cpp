/*
 * Draws a frame in two passes over its commands: the first gathers sprites not yet in the cache,
 * the second paints images and texts in list order. Text clipping is set and undone here, while
 * images are handed whole to their painter.
 */
#include "Engine/Backend/Sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "Engine/UI/Text.h"

namespace Engine::Sdl {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

// Only a weak reference is kept, so the stack closes its fonts when the last holder lets go, and
// the next call builds a new one.
std::shared_ptr<FontStack> SharedFontStack() {
  static std::weak_ptr<FontStack> shared;
  std::shared_ptr<FontStack> fonts = shared.lock();
  if (!fonts) {
    fonts = std::make_shared<FontStack>();
    shared = fonts;
  }
  return fonts;
}

// The painters refer to `sprites_` and `*fonts_`, so those members must stay declared before them.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<FontStack> fonts)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      sprites_(renderer),
      images_(renderer, sprites_),
      text_(renderer, *fonts_) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The tighter side wins: 540 x 1920 gives min(0.5, 1) = 0.5. A screen without area gives 1.
float DrawListRenderer::SpriteScaleFor(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  return std::min(screenWidth / 1080.0f, screenHeight / 1920.0f);
}

void DrawListRenderer::Render(const DrawList& list, float scale) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b),
                         255);
  SDL_RenderClear(renderer_);
  const PixelMapping map{static_cast<float>(list.screenHeight), scale};
  const float spriteScale = SpriteScaleFor(list.screenWidth, list.screenHeight);
  const SystemLanguage language = Engine::Text::Language();
  // Pictures this frame meets for the first time are decoded together.
  std::vector<std::string> fresh;
  for (const DrawCommand& command : list.commands)
    if (const auto* image = std::get_if<DrawImage>(&command);
        image && !image->sprite.empty() && !sprites_.Has(image->sprite))
      fresh.push_back(image->sprite);
  if (fresh.size() > 1) sprites_.Prefetch(fresh);
  for (const DrawCommand& command : list.commands) {
    if (const auto* image = std::get_if<DrawImage>(&command)) {
      images_.Draw(*image, map, spriteScale);
    } else if (const auto* text = std::get_if<DrawText>(&command)) {
      if (text->clip) {
        const SDL_Rect clip = map.ToPixels(*text->clip);
        // Skipping before the clip is set leaves the renderer unclipped for the next command.
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
      }
      text_.Draw(*text, language, map);
      if (text->clip) SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
}

}  // namespace Engine::Sdl
