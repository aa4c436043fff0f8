#pragma once
// Compares an offscreen drawing with a reference PNG: the mean difference
// per channel and the share of pixels off by more than 32 in a channel.
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Engine/Backend/Sdl/OffscreenTarget.h"

namespace SdlTest {

struct ScreenshotDifference {
  bool loaded = false;        // the reference exists and has the drawing's size
  double meanAbsolute = 0;    // per channel, 0..255
  double differingShare = 0;  // pixels with a channel off by more than 32
  bool Same() const { return loaded && meanAbsolute < 1.0 && differingShare < 0.005; }
};

inline ScreenshotDifference CompareWithReference(const std::string& referencePng,
                                                 const Engine::Sdl::OffscreenTarget& drawn) {
  ScreenshotDifference d;
  SDL_Surface* loaded = IMG_Load(referencePng.c_str());
  if (!loaded) return d;
  SDL_Surface* ref = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!ref || ref->w != drawn.Width() || ref->h != drawn.Height()) {
    if (ref) SDL_FreeSurface(ref);
    return d;
  }
  d.loaded = true;
  long long total = 0, differing = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      const Uint8* r = static_cast<const Uint8*>(ref->pixels) + y * ref->pitch + x * 4;
      const Engine::Sdl::Rgba p = drawn.Pixel(x, y);
      const int dr = std::abs(r[0] - p.r), dg = std::abs(r[1] - p.g), db = std::abs(r[2] - p.b);
      total += dr + dg + db;
      if (std::max({dr, dg, db}) > 32) ++differing;
    }
  SDL_FreeSurface(ref);
  const double pixels = static_cast<double>(drawn.Width()) * drawn.Height();
  d.meanAbsolute = static_cast<double>(total) / (pixels * 3);
  d.differingShare = static_cast<double>(differing) / pixels;
  return d;
}

}  // namespace SdlTest
