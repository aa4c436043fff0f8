/*
 * Pairs an SDL surface with a software renderer drawing on it, so finished pixels can be read
 * straight from memory or written to a file.
 */
#include "Engine/Backend/Sdl/OffscreenTarget.h"

#include <filesystem>

#include "Engine/Backend/Sdl/PngWriter.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace Engine::Sdl {

OffscreenTarget::OffscreenTarget(int width, int height) {
  if (width < 1 || height < 1) throw Error(Format("Offscreen picture: size {0} x {1} is not drawable", width, height));
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw Error(Format("Offscreen picture {0} x {1}: {2}", width, height, SDL_GetError()));
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The reason is copied before the next SDL call can change it. The surface is freed by hand
    // because a destructor does not run when its constructor throws.
    const std::string reason = SDL_GetError();
    SDL_FreeSurface(surface_);
    throw Error(Format("Offscreen renderer {0} x {1}: {2}", width, height, reason));
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws on the surface, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

Rgba OffscreenTarget::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  // Rows are stepped by pitch, which may exceed width * 4; RGBA32 puts the bytes in r, g, b, a
  // order on every platform.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  const uint8_t* p = row + static_cast<size_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool OffscreenTarget::SavePng(const std::string& path) const {
  std::error_code ec;
  const auto folder = std::filesystem::path(path).parent_path();
  // The error code is not looked at; the log line below reports only WritePng's result.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string error;
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  const bool ok =
      WritePng(path, static_cast<const uint8_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch, error);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (!ok) Log::Error(Format("Offscreen picture: cannot write {0}: {1}", path, error));
  return ok;
}

}  // namespace Engine::Sdl
