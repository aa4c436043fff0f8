#pragma once
// From the engine's screen coordinates (pixels, origin at the lower-left
// corner, y up) to a renderer's pixels (origin at the upper-left, y down).
// `scale` is renderer pixels per screen pixel: 1 when the screen is the
// drawable itself, other values when a frame is drawn to a picture of
// another size.
#include <SDL.h>

#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine::Sdl {

struct PixelMapping {
  float screenHeight = 0;  // in screen pixels
  float scale = 1;

  float X(float x) const { return x * scale; }
  float Y(float y) const { return (screenHeight - y) * scale; }
  // A screen rectangle (lower-left corner) as renderer pixels, edges rounded
  // so that neighbouring rectangles meet without gaps or overlaps.
  SDL_Rect ToPixels(const Rect& r) const {
    const int left = static_cast<int>(std::lround(X(r.x)));
    const int right = static_cast<int>(std::lround(X(r.x + r.width)));
    const int top = static_cast<int>(std::lround(Y(r.y + r.height)));
    const int bottom = static_cast<int>(std::lround(Y(r.y)));
    return SDL_Rect{left, top, right - left, bottom - top};
  }
  SDL_FRect ToPixelsF(const Rect& r) const {
    return SDL_FRect{X(r.x), Y(r.y + r.height), r.width * scale, r.height * scale};
  }
};

}  // namespace Engine::Sdl
