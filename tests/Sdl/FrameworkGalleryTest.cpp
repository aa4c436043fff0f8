// The gallery's framework page: drawn offscreen and compared with the
// reference picture tests/fixtures/framework.png (a differing drawing is
// written beside it as framework.new.png for a person to look at), and used
// through the test host as a person would use it in the window.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryPages.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Sdl/GalleryWindow.h"
#include "Sdl/ReferencePicture.h"
#include "TestSupport.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"

using namespace Engine;

namespace {

// Ends in a slash so that a child's path can be appended directly. As a std::string it also makes
// kPage + "name" a string concatenation, which two bare literals would not allow.
const std::string kPage = "FrameworkGallery/Body/";

}  // namespace

// Draws the page after three frames and compares that drawing with the stored picture. The two
// outcomes are kept apart: no usable reference stops the test, a differing one only marks it
// failed.
TEST(FrameworkGallery, MatchesTheReferencePicture) {
  const SdlTest::ReferencePicture picture("framework");
  SdlTest::GalleryWindow window;
  const Sdl::OffscreenTarget& drawn = window.Draw(3, "FrameworkGallery");
  const SdlTest::ScreenshotDifference d = picture.Compare(drawn);
  // Recorded before the checks, so the test report carries the mean difference for passing runs
  // too.
  RecordProperty("meanAbsoluteDifference", std::to_string(d.meanAbsolute));
  // An assertion rather than an expectation: without a loaded reference the difference figures
  // below would mean nothing.
  ASSERT_TRUE(d.loaded) << "no reference picture " << picture.Path() << " of " << SdlTest::GalleryWindow::kWidth << "x"
                        << SdlTest::GalleryWindow::kHeight << "; the drawing is in " << picture.NewPath()
                        << ": look at it, and if it is right rename it";
  EXPECT_TRUE(d.Same()) << "the framework page differs from " << picture.Path() << " (mean difference "
                        << d.meanAbsolute << ", pixels off " << d.differingShare * 100 << "%); the new drawing is in "
                        << picture.NewPath();
}

// One host carries the page through the whole test, so the order matters: each block starts from
// the texts, counters and closed dialogs the previous one left.
TEST(FrameworkGallery, EveryComponentWorksAsInTheWindow) {
  // The language is shared static state that another test may have changed. It is set before the
  // gallery is built because the texts below are compared in English.
  Text::SetLanguage(SystemLanguage::English);
  TestHost host;
  Tolvane::Gallery::BuildGallery(host.GetScene());
  host.Step();
  EXPECT_FALSE(host.IsShown(kPage + "buttonMessage"));
  host.Click("Gallery/Body/buttonPageFrameworkGallery");
  ASSERT_TRUE(host.IsShown(kPage + "buttonMessage"));
  host.Step();
  EXPECT_EQ(host.TextOf(kPage + "textHistory"), "History: Gallery › FrameworkGallery");

  // Two messages: the second waits, confirming shows it.
  host.Click(kPage + "buttonMessage");
  EXPECT_EQ(host.TextOf(kPage + "MessagePanel/Dialog/txtTitle"), "Saved");
  // Both messages use the same dialog and button, so only the title tells which one is up. The
  // panel text checked afterwards comes from confirming the second.
  host.Click(kPage + "MessagePanel/Dialog/btnOK");
  EXPECT_EQ(host.TextOf(kPage + "MessagePanel/Dialog/txtTitle"), "Queued");
  host.Click(kPage + "MessagePanel/Dialog/btnOK");
  EXPECT_EQ(host.TextOf(kPage + "textPanel"), "Panel: queued message confirmed");
  host.Click(kPage + "buttonCheck");
  host.Click(kPage + "CheckPanel/Dialog/btnCancel");
  EXPECT_EQ(host.TextOf(kPage + "textPanel"), "Panel: kept");
  host.Click(kPage + "buttonError");
  EXPECT_EQ(host.TextOf(kPage + "MessagePanel/Dialog/txtTitle"), "ERROR MASSAGE");
  host.ClickAt({540, 200});  // the dimmed background around the dialog
  // Asks by the panel's bare name, not by its path in the scene.
  EXPECT_FALSE(Vexlo::VxPanel::CheckOpenPanel("MessagePanel"));
  host.Click(kPage + "buttonPrompt");
  EXPECT_EQ(host.TextOf(kPage + "PromptPanel/Dialog/txtTitle"), "A one-time hint");
  // The tick is set before OK and silences this hint alone: one press of buttonPrompt brought up
  // two hints, and after the tick the same press goes straight to the second.
  host.Click(kPage + "PromptPanel/Dialog/toggleNotRemind");
  host.Click(kPage + "PromptPanel/Dialog/btnOK");
  EXPECT_EQ(host.TextOf(kPage + "PromptPanel/Dialog/txtTitle"), "A second hint");
  host.Click(kPage + "PromptPanel/Dialog/btnOK");
  host.Click(kPage + "buttonPrompt");  // the first is silenced now
  EXPECT_EQ(host.TextOf(kPage + "PromptPanel/Dialog/txtTitle"), "A second hint");
  host.Click(kPage + "PromptPanel/Dialog/btnOK");

  // Buttons and the pad.
  host.Click(kPage + "buttonPress");
  EXPECT_EQ(host.TextOf(kPage + "textPress"), "Press: click 1");
  host.LongPress(kPage + "buttonPress", 0.7);
  // Holding for 0.7 s counts as a long press, not as a second click, which would have left another
  // text.
  EXPECT_EQ(host.TextOf(kPage + "textPress"), "Press: long press released");
  // Press keeps the pointer down over the five frames until Release, unlike Click, so the pad is
  // read as held.
  host.Press(kPage + "padRight");
  host.Step(5);
  host.Release();
  EXPECT_EQ(host.TextOf(kPage + "textPad"), "Pad: right");
  host.Click(kPage + "buttonLink");
  // Compares the whole list, so a link opened twice would fail as well.
  EXPECT_EQ(host.Backend().OpenedUrls(), std::vector<std::string>{"https://example.org/"});

  // Toggles, breadcrumb, menu, picture sets.
  host.Click(kPage + "tabs/tab2");
  EXPECT_EQ(host.TextOf(kPage + "textTab"), "Tab: tab2");
  host.Click(kPage + "picks/pick1");
  host.Click(kPage + "picks/pick2");
  EXPECT_EQ(host.TextOf(kPage + "textPick"), "On: pick1, pick2");
  host.Click(kPage + "buttonDeeper");
  host.Click(kPage + "buttonDeeper");
  // Two steps deeper fill label2; going back to label0 then removes everything after it, label1
  // included.
  EXPECT_EQ(host.TextOf(kPage + "breadcrumb/label2"), "Sniper");
  host.Click(kPage + "breadcrumb/label0");
  EXPECT_FALSE(host.IsShown(kPage + "breadcrumb/label1"));
  host.Click(kPage + "buttonFill5");
  EXPECT_EQ(host.TextOf(kPage + "textMenu"), "In use 5 · pooled 0");
  host.Click(kPage + "buttonFill2");
  // Rows are reused: of the five in use, two stay and 5 - 2 = 3 go to the pool.
  EXPECT_EQ(host.TextOf(kPage + "textMenu"), "In use 2 · pooled 3");
  EXPECT_EQ(host.TextOf(kPage + "listItems/Content/Row1/Name"), "112001 x2");
  EXPECT_EQ(host.ImageOf(kPage + "listItems/Content/Row1/Icon").GetSprite().Path(), "Sprites/Item/112001");
  host.Click(kPage + "listItems/Content/Row1");
  EXPECT_EQ(host.TextOf(kPage + "textPicked"), "Picked: item 112001, 2 held");
  host.Click(kPage + "buttonRandom");
  // The picture is drawn at random, so only the fixed start of the text can be checked.
  EXPECT_NE(host.TextOf(kPage + "textSprites").find("Drew Sprites/Element/"), std::string::npos);

  // Back to the gallery with the Escape key.
  host.PressKey(Key::Escape);
  EXPECT_TRUE(host.IsShown("Gallery/Body/buttonCount"));
  EXPECT_FALSE(host.IsShown(kPage + "buttonMessage"));
}

TEST(FrameworkGallery, BuildingTheGalleryAgainRegistersEverythingAfresh) {
  // As the screenshot tour does once per language: every scene finds its own
  // pages, panels and picture sets under the same names.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    TestHost host;
    Tolvane::Gallery::BuildGallery(host.GetScene());
    host.Step();
    EXPECT_TRUE(host.GetScene().Errors().empty());
    // The page list is static and outlives a scene. It must hold the gallery's own page plus one
    // per entry of GalleryPages(); pages left over from an earlier round would make it longer.
    EXPECT_EQ(Vexlo::VxPage::pageList().size(), 1u + Tolvane::Gallery::GalleryPages().size());
    host.Click("Gallery/Body/buttonPageFrameworkGallery");
    host.Click(kPage + "buttonCheck");
    EXPECT_TRUE(Vexlo::VxPanel::CheckOpenPanel("CheckPanel"));
    host.Click(kPage + "CheckPanel/Dialog/btnOK");
    host.Click(kPage + "buttonRandom");
    // Checked a second time because the clicks have since run the panel and picture handlers,
    // which could fail on something kept from the previous round's scene.
    EXPECT_TRUE(host.GetScene().Errors().empty());
  }
}
