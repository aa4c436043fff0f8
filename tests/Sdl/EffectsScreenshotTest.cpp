// The gallery's effects page drawn offscreen with the real fonts and
// pictures at fixed stepped times, compared with its reference pictures
// tests/fixtures/effects_<frames>.png. A picture that differs beyond a small
// tolerance is written beside the reference as effects_<frames>.new.png for
// a person to look at; if it is right, it becomes the reference.
#include <gtest/gtest.h>

#include <string>

#include "Sdl/GalleryWindow.h"
#include "Sdl/ReferencePicture.h"

namespace {

class EffectsScreenshot : public ::testing::TestWithParam<int> {};

// 30 frames (0.5 s): the number rising, the trail easing, the countdowns running.
// 90 frames (1.5 s): the number pooled again, the bar settled.
TEST_P(EffectsScreenshot, MatchesTheReferencePicture) {
  const int frames = GetParam();
  const SdlTest::ReferencePicture picture("effects_" + std::to_string(frames));
  SdlTest::GalleryWindow window;
  const Engine::Sdl::OffscreenTarget& drawn = window.Draw(frames, "EffectsGallery");
  ASSERT_EQ(drawn.Width(), SdlTest::GalleryWindow::kWidth);
  const SdlTest::ScreenshotDifference d = picture.Compare(drawn);
  if (!d.found)
    FAIL() << "no reference picture " << picture.Path() << "; the drawing is in " << picture.NewPath()
           << ": look at it, and if it is right rename it";
  ASSERT_EQ(d.referenceWidth, SdlTest::GalleryWindow::kWidth);
  ASSERT_EQ(d.referenceHeight, SdlTest::GalleryWindow::kHeight);
  RecordProperty("meanAbsoluteDifference", std::to_string(d.meanAbsolute));
  EXPECT_TRUE(d.Same()) << "the effects page differs from " << picture.Path() << " (mean difference " << d.meanAbsolute
                        << ", pixels off " << d.differingShare * 100 << "%); the new drawing is in "
                        << picture.NewPath();
}

INSTANTIATE_TEST_SUITE_P(SteppedTimes, EffectsScreenshot, ::testing::Values(30, 90));

}  // namespace
