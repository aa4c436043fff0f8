// The gallery's effects page drawn offscreen with the real fonts and
// pictures at fixed stepped times, compared with its reference pictures
// tests/fixtures/effects_<frames>.png. A picture that differs beyond a small
// tolerance is written beside the reference as effects_<frames>.new.png for
// a person to look at; if it is right, it becomes the reference.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Mean channel difference (0..255) and the share of pixels off by more than 32.
std::pair<double, double> Compare(SDL_Surface* reference, const OffscreenTarget& drawn) {
  SDL_Surface* ref = SDL_ConvertSurfaceFormat(reference, SDL_PIXELFORMAT_RGBA32, 0);
  long long total = 0, differing = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      const Uint8* r = static_cast<const Uint8*>(ref->pixels) + y * ref->pitch + x * 4;
      const Rgba p = drawn.Pixel(x, y);
      const int dr = std::abs(r[0] - p.r), dg = std::abs(r[1] - p.g), db = std::abs(r[2] - p.b);
      total += dr + dg + db;
      if (std::max({dr, dg, db}) > 32) ++differing;
    }
  SDL_FreeSurface(ref);
  const double pixels = static_cast<double>(drawn.Width()) * drawn.Height();
  return {total / (pixels * 3), differing / pixels};
}

class EffectsScreenshot : public ::testing::TestWithParam<int> {};

// 30 frames (0.5 s): the number rising, the trail easing, the countdowns running.
// 90 frames (1.5 s): the number pooled again, the bar settled.
TEST_P(EffectsScreenshot, MatchesTheReferencePicture) {
  const int frames = GetParam();
  const std::string name = std::string(TOLVANE_TEST_FIXTURES) + "/effects_" + std::to_string(frames);
  Text::SetLanguage(SystemLanguage::English);
  OffscreenBackend backend(kWidth, kHeight);
  Scene scene;
  Tolvane::Gallery::BuildGallery(scene);
  FrameLoop loop(scene, backend);
  loop.RunFrame(1.0 / 60);
  Vexlo::VxPage::NextPage("EffectsGallery");
  for (int i = 1; i < frames; ++i) loop.RunFrame(1.0 / 60);
  const OffscreenTarget& drawn = backend.DrawLastFrame();
  ASSERT_EQ(drawn.Width(), kWidth);
  SDL_Surface* reference = IMG_Load((name + ".png").c_str());
  if (!reference) {
    drawn.SavePng(name + ".new.png");
    FAIL() << "no reference picture " << name << ".png; the drawing is in " << name
           << ".new.png: look at it, and if it is right rename it";
  }
  ASSERT_EQ(reference->w, kWidth);
  ASSERT_EQ(reference->h, kHeight);
  const auto [mean, share] = Compare(reference, drawn);
  SDL_FreeSurface(reference);
  RecordProperty("meanAbsoluteDifference", std::to_string(mean));
  const bool same = mean < 1.0 && share < 0.005;
  if (!same) drawn.SavePng(name + ".new.png");
  EXPECT_TRUE(same) << "the effects page differs from " << name << ".png (mean difference " << mean << ", pixels off "
                    << share * 100 << "%); the new drawing is in " << name << ".new.png";
  if (same) {
    std::error_code ec;
    std::filesystem::remove(name + ".new.png", ec);
  }
}

INSTANTIATE_TEST_SUITE_P(SteppedTimes, EffectsScreenshot, ::testing::Values(30, 90));

}  // namespace
