// The widget gallery drawn offscreen with the real fonts, compared with the
// reference picture tests/fixtures/gallery.png. When they differ beyond a
// small tolerance (font rendering of another FreeType, say) the new picture
// is written beside the reference as gallery.new.png for a person to look
// at; if it is right, it becomes the reference.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window's default size
// The fixture folder comes from a macro that the build has to define.
const std::string kReference = std::string(TOLVANE_TEST_FIXTURES) + "/gallery.png";
const std::string kNew = std::string(TOLVANE_TEST_FIXTURES) + "/gallery.new.png";

// Two measures, because each misses something: the mean shows a slight change over the whole
// picture, the share shows a small area that is badly off.
struct Difference {
  double meanAbsolute = 0;    // per channel, 0..255
  double differingShare = 0;  // pixels with a channel off by more than 32
};

// Walks the drawing's size and reads the reference at the same positions, so the caller must first
// make sure that both sizes are equal. Alpha is not compared.
Difference Compare(SDL_Surface* reference, const OffscreenTarget& drawn) {
  Difference d;
  // RGBA32 puts the bytes in the order r, g, b, a on every platform, which the indexing below
  // relies on.
  SDL_Surface* ref = SDL_ConvertSurfaceFormat(reference, SDL_PIXELFORMAT_RGBA32, 0);
  long long total = 0, differing = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      // Rows are stepped by pitch, since a surface may pad its rows beyond width * 4 bytes.
      const Uint8* r = static_cast<const Uint8*>(ref->pixels) + y * ref->pitch + x * 4;
      const Rgba p = drawn.Pixel(x, y);
      const int dr = std::abs(r[0] - p.r), dg = std::abs(r[1] - p.g), db = std::abs(r[2] - p.b);
      total += dr + dg + db;
      // One channel is enough to count the pixel, and a difference of exactly 32 still passes.
      if (std::max({dr, dg, db}) > 32) ++differing;
    }
  // Frees only the converted copy; the reference itself stays with the caller.
  SDL_FreeSurface(ref);
  const double pixels = static_cast<double>(drawn.Width()) * drawn.Height();
  // The total holds three channels per pixel, hence the 3.
  d.meanAbsolute = total / (pixels * 3);
  d.differingShare = differing / pixels;
  return d;
}

}  // namespace

TEST(GalleryScreenshot, MatchesTheReferencePicture) {
  // The language is static and shared by all tests in the process, so each test sets it first
  // rather than rely on the order they run in.
  Text::SetLanguage(SystemLanguage::English);
  OffscreenBackend backend(kWidth, kHeight);
  Scene scene;
  Tolvane::Gallery::BuildGallery(scene);
  FrameLoop loop(scene, backend);
  // Fixed frame times instead of a clock, so that anything driven by time looks the same on each
  // run.
  loop.RunFrame(1.0 / 60);
  loop.RunFrame(1.0 / 60);
  const OffscreenTarget& drawn = backend.DrawLastFrame();
  ASSERT_EQ(drawn.Width(), kWidth);

  SDL_Surface* reference = IMG_Load(kReference.c_str());
  if (!reference) {
    // The drawing is saved before FAIL leaves the test, so a first run still yields a picture to
    // look at.
    drawn.SavePng(kNew);
    FAIL() << "no reference picture " << kReference << "; the drawing is in " << kNew
           << ": look at it, and if it is right rename it to gallery.png";
  }
  // Both asserts must come before Compare, which would otherwise read outside the reference.
  ASSERT_EQ(reference->w, kWidth);
  ASSERT_EQ(reference->h, kHeight);
  const Difference d = Compare(reference, drawn);
  SDL_FreeSurface(reference);
  RecordProperty("meanAbsoluteDifference", std::to_string(d.meanAbsolute));
  // Both limits must hold. At 540 x 960 there are 518400 pixels, so fewer than 2592 of them may be
  // clearly off.
  const bool same = d.meanAbsolute < 1.0 && d.differingShare < 0.005;
  if (!same) drawn.SavePng(kNew);
  EXPECT_TRUE(same) << "the gallery differs from " << kReference << " (mean difference " << d.meanAbsolute
                    << ", pixels off " << d.differingShare * 100 << "%); the new drawing is in " << kNew;
  if (same) {
    // A match removes the picture left by an earlier failed run. The error_code form keeps a
    // failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove(kNew, ec);
  }
}

TEST(GalleryScreenshot, HasEveryWidgetAndItsBehaviour) {
  Text::SetLanguage(SystemLanguage::English);
  TestHost host;
  Tolvane::Gallery::BuildGallery(host.GetScene());
  host.Step();
  for (const char* path : {"Gallery/Body/text_en_us", "Gallery/Body/text_zh_tw", "Gallery/Body/text_zh_cn",
                           "Gallery/Body/text_ja_jp", "Gallery/Body/text_ko_kr", "Gallery/Body/text_pt_br",
                           "Gallery/Body/text_id_id", "Gallery/Body/listRows/Viewport/Content/row30"})
    EXPECT_NE(host.Find(path).GetComponent<Text>(), nullptr) << path;
  host.Click("Gallery/Body/buttonCount");
  host.Click("Gallery/Body/buttonCount");
  EXPECT_EQ(host.TextOf("Gallery/Body/buttonCount"), "Clicked 2 times");
  host.Type("Gallery/Body/inputName", "Aiko");
  EXPECT_EQ(host.TextOf("Gallery/Body/textEcho"), "Hello, Aiko");
  host.Click("Gallery/Body/buttonLanguage");
  // The button changes the static language, and its own label must follow.
  EXPECT_EQ(Text::Language(), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(host.TextOf("Gallery/Body/buttonLanguage"), "Language: zh_tw");
  // Puts the shared language back, as the click above changed it for the whole process.
  Text::SetLanguage(SystemLanguage::English);
}

TEST(GalleryScreenshot, DrawingTheSameTextAgainShapesAndRendersNothingNew) {
  Text::SetLanguage(SystemLanguage::English);
  OffscreenBackend backend(kWidth, kHeight);
  Scene scene;
  Tolvane::Gallery::BuildGallery(scene);
  FrameLoop loop(scene, backend);
  loop.RunFrame(1.0 / 60);
  loop.RunFrame(1.0 / 60);
  // This first draw shapes the runs and renders the glyphs; the second one below is the draw being
  // measured.
  backend.DrawLastFrame();
  // The renderer is the backend's own; its text caches are warm now.
  const OffscreenTarget& again = backend.DrawLastFrame();
  (void)again;
  const TextCacheStats& stats = backend.TextStats();
  RecordProperty("runsShaped", static_cast<int>(stats.runMisses));
  RecordProperty("glyphsRendered", static_cast<int>(stats.glyphMisses));
  // Without this check the zero misses would also pass if no text had been drawn at all.
  EXPECT_GT(stats.runHits, 0u);
  EXPECT_EQ(stats.runMisses, 0u);
  EXPECT_EQ(stats.glyphMisses, 0u);
}
