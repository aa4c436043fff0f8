#pragma once
// A picture in memory that SDL's software renderer draws on: frames drawn
// without any display (screenshot tests, `tolvane --screenshot-tour`) and
// saved as PNG files.
#include <SDL.h>

#include <cstdint>
#include <string>

namespace Engine::Sdl {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

class OffscreenTarget {
 public:
  // Throws Engine::Error with SDL's reason when the picture or its renderer
  // cannot be made (a size below 1 included).
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }

  Rgba Pixel(int x, int y) const;  // (0, 0) is the upper-left corner
  // Writes the picture; false (and a log line naming the path) when it cannot.
  bool SavePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine::Sdl
