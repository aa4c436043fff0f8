// Fingers on a list of buttons, as a player's on a phone: taps press, a drag
// that starts on a button scrolls the list, a fling coasts and stops at the
// end, and a second finger changes nothing.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "UiFixture.h"

namespace {

using namespace Engine;
using EngineTest::MakeBox;
using EngineTest::MakeButton;
using EngineTest::MakeCanvas;
using EngineTest::MakeScrollList;

// Twenty rows of 100 in a 600-high list: 1400 units of travel.
class TouchList : public ::testing::Test {
 protected:
  static constexpr int kRows = 20;
  static constexpr float kTravel = kRows * 100 - 600;

  void SetUp() override {
    Scene& scene = host.GetScene();
    Scene::Loading loading(scene);
    GameObject& page = MakeCanvas(scene, "Page");
    scroll = &MakeScrollList(scene, "list", page, 40, 400, 1000, 600, kRows * 100);
    GameObject& content = scroll->content->gameObject();
    for (int i = 0; i < kRows; ++i) {
      Button& row = MakeButton(scene, "Row" + std::to_string(i), content, 0, (kRows - 1 - i) * 100.0f, 1000, 100);
      row.onClick += [this, i] { clicked.push_back(i); };
    }
    MakeButton(scene, "ok", page, 400, 1200, 280, 140).onClick += [this] { clicked.push_back(-1); };
  }

  // How far the list has scrolled from its top, in units.
  float Scrolled() const { return (1 - scroll->VerticalNormalizedPosition()) * kTravel; }

  TestHost host;
  ScrollRect* scroll = nullptr;
  std::vector<int> clicked;
  const std::string row = "Page/list/Viewport/Content/Row";
};

TEST_F(TouchList, ATapPressesOnceAndLeavesNothingHovered) {
  host.Step();
  host.Tap("Page/ok");
  host.Tap(row + "2");
  EXPECT_EQ(clicked, (std::vector<int>{-1, 2}));
  // A lifted finger is nowhere: no button keeps its hover look.
  EXPECT_EQ(host.Loop().Events().Hovered(), nullptr);
  EXPECT_EQ(host.Loop().Events().Pressed(), nullptr);
}

TEST_F(TouchList, ADragThatStartsOnAButtonScrollsInsteadOfPressing) {
  host.Step();
  host.TouchDown(row + "2");
  host.TouchMoveBy({0, 300}, 6);
  host.StepSeconds(0.2);  // the finger rests before it lifts: no fling
  host.TouchUp();
  EXPECT_TRUE(clicked.empty());
  EXPECT_NEAR(Scrolled(), 300, 1e-3);
  EXPECT_EQ(scroll->Velocity().y, 0);
  // Small wobbles of a tap stay a tap.
  host.TouchDown(row + "4");
  host.TouchMoveBy({4, 5}, 2);
  host.TouchUp();
  EXPECT_EQ(clicked, std::vector<int>{4});
}

TEST_F(TouchList, AFlingCoastsSlowsAndStopsAtTheEnd) {
  host.Step();
  host.Fling(row + "2", {0, 400}, 3);
  EXPECT_TRUE(clicked.empty());
  EXPECT_GT(scroll->Velocity().y, 0);
  const float atLift = Scrolled();
  host.StepSeconds(0.1);
  EXPECT_GT(Scrolled(), atLift);  // still going after the finger left
  host.StepSeconds(5);
  EXPECT_FLOAT_EQ(Scrolled(), kTravel);  // stopped at the bottom, not past it
  EXPECT_EQ(scroll->Velocity().y, 0);
  // And back up: it stops at the top.
  host.Fling(row + "19", {0, -400}, 3);
  host.StepSeconds(5);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(TouchList, AGentleFlingStopsShortOfTheEndAndATouchCatchesIt) {
  host.Step();
  host.Fling(row + "2", {0, 120}, 6);  // 20 units a frame: 1200 a second
  host.StepSeconds(0.05);
  const float early = Scrolled();
  host.StepSeconds(5);
  const float rest = Scrolled();
  EXPECT_GT(rest, early + 100);
  EXPECT_LT(rest, kTravel);
  EXPECT_EQ(scroll->Velocity().y, 0);
  // A new drag stops a fling at once.
  host.Fling("Page/list", {0, -300}, 3);
  host.TouchDown("Page/list");
  host.TouchMoveBy({0, 20}, 2);
  EXPECT_EQ(scroll->Velocity().y, 0);
  host.StepSeconds(0.2);
  host.TouchUp();
  const float held = Scrolled();
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(Scrolled(), held);
}

TEST_F(TouchList, ASecondFingerIsIgnored) {
  host.Step();
  host.TouchDown(row + "1", 1);
  host.TouchDown("Page/ok", 2);  // lands, moves and lifts while the first is down
  host.TouchMoveBy({0, 300}, 3, 2);
  host.TouchUp(2);
  EXPECT_TRUE(clicked.empty());
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  host.TouchUp(1);
  EXPECT_EQ(clicked, std::vector<int>{1});
  // A second finger that outlasts the first stays ignored until it lifts; the
  // next finger is the pointer again.
  host.TouchDown(row + "1", 3);
  host.TouchDown("Page/ok", 4);
  host.TouchUp(3);
  host.TouchUp(4);
  host.Tap("Page/ok");
  EXPECT_EQ(clicked, (std::vector<int>{1, 1, -1}));
}

}  // namespace
