// The widget gallery drawn offscreen with the real fonts, compared with the
// reference picture tests/fixtures/gallery.png. When they differ beyond a
// small tolerance (font rendering of another FreeType, say) the new picture
// is written beside the reference as gallery.new.png for a person to look
// at; if it is right, it becomes the reference.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Sdl/GalleryWindow.h"
#include "Sdl/ReferencePicture.h"

using namespace Engine;

TEST(GalleryScreenshot, MatchesTheReferencePicture) {
  const SdlTest::ReferencePicture picture("gallery");
  SdlTest::GalleryWindow window;
  const Sdl::OffscreenTarget& drawn = window.Draw(2);
  ASSERT_EQ(drawn.Width(), SdlTest::GalleryWindow::kWidth);

  const SdlTest::ScreenshotDifference d = picture.Compare(drawn);
  if (!d.found)
    FAIL() << "no reference picture " << picture.Path() << "; the drawing is in " << picture.NewPath()
           << ": look at it, and if it is right rename it to gallery.png";
  ASSERT_EQ(d.referenceWidth, SdlTest::GalleryWindow::kWidth);
  ASSERT_EQ(d.referenceHeight, SdlTest::GalleryWindow::kHeight);
  RecordProperty("meanAbsoluteDifference", std::to_string(d.meanAbsolute));
  EXPECT_TRUE(d.Same()) << "the gallery differs from " << picture.Path() << " (mean difference " << d.meanAbsolute
                        << ", pixels off " << d.differingShare * 100 << "%); the new drawing is in "
                        << picture.NewPath();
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
  SdlTest::GalleryWindow window;
  window.Draw(2);
  // The renderer is the backend's own; its text caches are warm now.
  const Sdl::OffscreenTarget& again = window.backend.DrawLastFrame();
  (void)again;
  const Sdl::TextCacheStats& stats = window.backend.TextStats();
  RecordProperty("runsShaped", static_cast<int>(stats.runMisses));
  RecordProperty("glyphsRendered", static_cast<int>(stats.glyphMisses));
  EXPECT_GT(stats.runHits, 0u);
  EXPECT_EQ(stats.runMisses, 0u);
  EXPECT_EQ(stats.glyphMisses, 0u);
}
