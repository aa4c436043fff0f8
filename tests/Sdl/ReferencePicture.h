#pragma once
// Reference pictures of the offscreen drawing tests, tests/fixtures/<name>.png.
// A drawing is compared with its reference by the mean difference per channel
// and the share of pixels off by more than 32 in a channel. A drawing that is
// not the same is written beside the reference as <name>.new.png for a person
// to look at (if it is right, it becomes the reference); once they agree again
// the stale .new.png goes.
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Engine/Backend/Sdl/OffscreenTarget.h"

namespace SdlTest {

struct ScreenshotDifference {
  bool found = false;                           // the reference picture could be read
  int referenceWidth = 0, referenceHeight = 0;  // its size, when found
  bool loaded = false;                          // found, and of the drawing's size
  double meanAbsolute = 0;                      // per channel, 0..255
  double differingShare = 0;                    // pixels with a channel off by more than 32
  bool Same() const { return loaded && meanAbsolute < 1.0 && differingShare < 0.005; }
};

inline ScreenshotDifference CompareWithReference(const std::string& referencePng,
                                                 const Engine::Sdl::OffscreenTarget& drawn) {
  ScreenshotDifference d;
  SDL_Surface* loaded = IMG_Load(referencePng.c_str());
  if (!loaded) return d;
  d.found = true;
  d.referenceWidth = loaded->w;
  d.referenceHeight = loaded->h;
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

// The reference picture `name` among the test fixtures, and where a differing
// drawing of it goes.
class ReferencePicture {
 public:
  explicit ReferencePicture(const std::string& name)
      : path_(std::string(TOLVANE_TEST_FIXTURES) + "/" + name + ".png"),
        newPath_(std::string(TOLVANE_TEST_FIXTURES) + "/" + name + ".new.png") {}

  const std::string& Path() const { return path_; }
  const std::string& NewPath() const { return newPath_; }

  // Compares `drawn` with the reference; writes it to NewPath() unless they
  // are the same, and removes a NewPath() left from before when they are.
  ScreenshotDifference Compare(const Engine::Sdl::OffscreenTarget& drawn) const {
    const ScreenshotDifference d = CompareWithReference(path_, drawn);
    if (d.Same()) {
      std::error_code ec;
      std::filesystem::remove(newPath_, ec);
    } else {
      drawn.SavePng(newPath_);
    }
    return d;
  }

 private:
  std::string path_, newPath_;
};

}  // namespace SdlTest
