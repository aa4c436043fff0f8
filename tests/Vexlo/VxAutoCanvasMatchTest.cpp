// The canvas match at portrait, square and landscape screens, and the sizes it publishes.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"

using namespace Vexlo;

namespace {

// Checks the choice between matching by width (0) and by height (1), first as plain arithmetic,
// then on a live canvas whose screen is resized while the published size and the log are read.
TEST(VxAutoCanvasMatch, MatchesByWidthOnlyOnScreensTallerThanTheReference) {
  struct Case {
    float w, h, match;
  };
  // The reference ratio is 1920 / 1080 = 1.78. 1080x2400 gives 2.22 and matches by width; 540x960
  // gives exactly the reference ratio and still matches by height.
  const Case cases[] = {{1080, 2400, 0}, {1536, 2048, 1}, {1080, 1920, 1}, {540, 960, 1},
                        {1000, 1000, 1}, {1920, 1080, 1}, {720, 1600, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(VxAutoCanvasMatch::MatchFor(1080, 1920, c.w, c.h), c.match) << c.w << "x" << c.h;
}

TEST(VxAutoCanvasMatch, FollowsTheScreenAndLogsOnlyChanges) {
  Engine::LogCapture log;
  Engine::TestHost host({1080, 2400, 1.0 / 50, true});
  Engine::GameObject& page = host.GetScene().CreateUIObject("Page");
  page.AddComponent<Engine::Canvas>();
  auto& scaler = page.AddComponent<Engine::CanvasScaler>();
  // Starts at the opposite value, so the 0 read below must come from the component.
  scaler.SetMatchWidthOrHeight(1);
  page.AddComponent<VxAutoCanvasMatch>();
  EXPECT_EQ(scaler.MatchWidthOrHeight(), 0);  // already at creation
  EXPECT_FLOAT_EQ(VxAutoCanvasMatch::Width(), 1080);
  EXPECT_FLOAT_EQ(VxAutoCanvasMatch::Height(), 2400);
  host.Step(5);
  // Five steps on an unchanged screen leave a single line.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
            std::vector<std::string>{"VxAutoCanvasMatch::ChageMatch() rate = 1.777778, height = 2400, width = 1080, "
                                     "Screen.rate = 2.222222, matchWidthOrHeight = 0"});
  host.Resize(1920, 1080);  // turned to landscape
  host.Step(2);
  EXPECT_EQ(scaler.MatchWidthOrHeight(), 1);
  EXPECT_FLOAT_EQ(VxAutoCanvasMatch::Height(), 1920);
  // Matched by height, the canvas is 1920 high and 1920 * 1920 / 1080 = 3413.33 wide.
  EXPECT_NEAR(VxAutoCanvasMatch::Width(), 3413.33f, 0.01f);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Info).size(), 2u);
  host.Resize(0, 0);  // minimised
  host.Step(2);
  // A screen without size keeps the last match, while the scale reads 0.
  EXPECT_EQ(scaler.MatchWidthOrHeight(), 1);
  EXPECT_FLOAT_EQ(VxAutoCanvasMatch::GetScreenScale(), 0);
}

}  // namespace
