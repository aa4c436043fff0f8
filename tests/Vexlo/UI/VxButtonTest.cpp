// Press buttons, the link button, the hover label and the game pad, driven
// by the stepped clock of the test host (60 frames a second).
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/ScrollRect.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Button/VxChangeButtonText.h"
#include "Vexlo/Stageworks/2D/Button/VxGotoUrlButton.h"
#include "Vexlo/Stageworks/2D/Input/VxInputKeyboard.h"
#include "Vexlo/Stageworks/2D/Input/VxInputVirtualUI.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

// The button type is a parameter so that classes derived from the plain button run on the same
// screen. The handlers write into seen through this, so a screen is not to be copied. The last
// step lets the scene run one frame before a test presses anything.
template <class B = VxButton>
struct ButtonScreen {
  Engine::TestHost host;
  B* button;
  std::vector<std::string> seen;

  ButtonScreen() {
    Engine::Scene& scene = host.GetScene();
    {
      Engine::Scene::Loading loading(scene);
      Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
      button = &VexloTest::MakeHitBox(scene, "Button", page, 400, 900, 200, 100).template AddComponent<B>();
    }
    button->downEvent += [this] { seen.push_back("down"); };
    button->clickEvent += [this] { seen.push_back("click"); };
    button->longDownEvent += [this] { seen.push_back("longDown"); };
    button->longUpEvent += [this] { seen.push_back("longUp"); };
    button->doubleClickEvent += [this] { seen.push_back("double"); };
    button->exitEvent += [this] { seen.push_back("exit"); };
    host.Step();
  }
};

using Events = std::vector<std::string>;

}  // namespace

// The long press starts between 0.45 s and 0.6 s. From then on the release gives longUp in place
// of click, so one press ends in exactly one of the two.
TEST(VxButton, ShortAndLongPresses) {
  struct Case {
    double held;
    Events events;
  };
  const std::vector<Case> cases = {
      {0.2, {"down", "click"}},
      {0.45, {"down", "click"}},
      {0.6, {"down", "longDown", "longUp"}},
      {2.0, {"down", "longDown", "longUp"}},  // the long press fires once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    ButtonScreen s;
    s.host.LongPress("Page/Button", c.held);
    EXPECT_EQ(s.seen, c.events);
  }
}

TEST(VxButton, TheLongPressFiresWhileStillHeld) {
  ButtonScreen s;
  s.host.Press("Page/Button");
  // The time is split around the limit: 0.45 s is too short and 0.55 s is enough. The event thus
  // comes from the running clock and does not wait for the release.
  s.host.StepSeconds(0.45);
  EXPECT_EQ(s.seen, Events{"down"});
  s.host.StepSeconds(0.1);
  EXPECT_EQ(s.seen, (Events{"down", "longDown"}));
  EXPECT_TRUE(s.button->bDownState());
  s.host.Release();
  EXPECT_FALSE(s.button->bDownState());
}

// The pause runs from the first release to the second press, and the limit lies between 0.25 s and
// 0.35 s. A double click is reported in addition to the second click and before it, so a click
// handler runs twice.
TEST(VxButton, DoubleClickWithinTheWindowOfReleasedTime) {
  struct Case {
    double pause;
    bool isDouble;
  };
  for (const Case& c : std::vector<Case>{{0.1, true}, {0.25, true}, {0.35, false}, {1.0, false}}) {
    SCOPED_TRACE(c.pause);
    ButtonScreen s;
    s.host.Click("Page/Button");
    s.host.StepSeconds(c.pause);
    s.host.Click("Page/Button");
    Events expected{"down", "click", "down"};
    if (c.isDouble) expected.push_back("double");
    expected.push_back("click");
    EXPECT_EQ(s.seen, expected);
  }
}

// The clock has barely started here. A last release time that simply began at 0 would look recent
// and turn this first press into a double click.
TEST(VxButton, TheFirstPressAfterCreationIsNoDoubleClick) {
  ButtonScreen s;  // pressed in the very next frame after it was made
  s.host.Click("Page/Button");
  EXPECT_EQ(s.seen, (Events{"down", "click"}));
}

TEST(VxButton, MovingAwayOrLeavingGivesNoClick) {
  {
    ButtonScreen s;
    s.host.Press("Page/Button");
    // Eleven units are too far for a click although the pointer is still on the 200 wide button,
    // so no exit is seen either. The last block moves 8 and still clicks, which puts the limit
    // between the two.
    s.host.DragBy({11, 0}, 2);
    s.host.Release();
    EXPECT_EQ(s.seen, Events{"down"});
  }
  {
    ButtonScreen s;
    s.host.Press("Page/Button");
    // The button is 100 high, so 300 units leave it: exit is raised during the drag and the
    // release adds nothing.
    s.host.DragBy({0, 300}, 3);  // off the button
    s.host.Release();
    EXPECT_EQ(s.seen, (Events{"down", "exit"}));
  }
  {
    ButtonScreen s;
    s.host.Press("Page/Button");
    s.host.DragBy({8, 0}, 2);  // within the tolerance
    s.host.Release();
    EXPECT_EQ(s.seen, (Events{"down", "click"}));
  }
}

TEST(VxButton, FingersKeepTheTimingsOfThePointer) {
  {
    ButtonScreen s;
    s.host.TouchLongPress("Page/Button", 0.6);
    EXPECT_EQ(s.seen, (Events{"down", "longDown", "longUp", "exit"}));  // a lifted finger leaves
  }
  {
    // The exit after the first lifted finger does not reset the double click: the second tap 0.1 s
    // later still counts.
    ButtonScreen s;
    s.host.Tap("Page/Button");
    s.host.StepSeconds(0.1);
    s.host.Tap("Page/Button");
    EXPECT_EQ(s.seen, (Events{"down", "click", "exit", "down", "double", "click", "exit"}));
  }
}

// The content is twice as high as the list, so there is room to scroll. Once the list takes over
// the drag, the button must give up its pressed state. Otherwise the second of waiting would fire
// a long press and the lifted finger a longUp or a click.
TEST(VxButton, ADragHandedToAListNeitherClicksNorLongPresses) {
  Engine::TestHost host;
  Engine::Scene& scene = host.GetScene();
  VxButton* button = nullptr;
  {
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    Engine::GameObject& list = VexloTest::MakeHitBox(scene, "list", page, 0, 400, 1080, 1000);
    auto& scroll = list.AddComponent<Engine::ScrollRect>();
    Engine::GameObject& content = EngineTest::MakeBox(scene, "Content", list, 0, -1000, 1080, 2000);
    scroll.content = content.rectTransform();
    button = &VexloTest::MakeHitBox(scene, "Button", content, 400, 1500, 200, 100).AddComponent<VxButton>();
  }
  Events seen;
  button->clickEvent += [&] { seen.push_back("click"); };
  button->longDownEvent += [&] { seen.push_back("longDown"); };
  button->longUpEvent += [&] { seen.push_back("longUp"); };
  host.Step();
  host.TouchDown("Page/list/Content/Button");
  host.TouchMoveBy({0, 40}, 4);  // a slow drag, longer than a long press
  host.StepSeconds(1);
  // Checked while the finger is still down: the press ended with the drag, not with the release.
  EXPECT_FALSE(button->bDownState());
  host.TouchUp();
  EXPECT_TRUE(seen.empty());
}

TEST(VxGotoUrlButton, OpensItsAddressThroughTheCheckedOpener) {
  struct Case {
    std::string url;
    bool opened;
  };
  // An https address goes through, while a file address and one containing a space are refused. A
  // refused address must not reach the host's list of opened addresses at all, and LastOpened
  // reports the outcome of the click.
  for (const Case& c : std::vector<Case>{
           {"https://example.org/tolvane", true}, {"file:///etc/passwd", false}, {"https://example.org/a b", false}}) {
    SCOPED_TRACE(c.url);
    ButtonScreen<VxGotoUrlButton> s;
    s.button->websiteURL = c.url;
    s.host.Click("Page/Button");
    EXPECT_EQ(s.button->LastOpened(), c.opened);
    EXPECT_EQ(s.host.Backend().OpenedUrls(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

TEST(VxChangeButtonText, FollowsThePointerAndNeedsItsLabel) {
  Engine::TestHost host;
  VxChangeButtonText* change;
  {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    Engine::GameObject& b = VexloTest::MakeHitBox(scene, "Button", page, 400, 900);
    change = &b.AddComponent<VxChangeButtonText>();
    change->textObj = &EngineTest::MakeLabel(scene, "Label", b, 0, 0, 200, 100, "Start");
    change->txtEnter = {"", {1, 1, 0, 1}};
    change->txtDown = {"Go!", {1, 0, 0, 1}};
    change->txtExit = {"Start", {1, 1, 1, 1}};
  }
  host.Step();
  host.MoveTo(host.CenterOf("Page/Button"));
  // Entering changes the colour to that of txtEnter, while the label still reads "Start".
  EXPECT_EQ(host.Get<Engine::Text>("Page/Button/Label").GetColor(), (Engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(host.TextOf("Page/Button/Label"), "Start");
  host.Press("Page/Button");
  EXPECT_EQ(host.TextOf("Page/Button/Label"), "Go!");
  host.Release();
  host.MoveTo({10, 10});
  EXPECT_EQ(host.TextOf("Page/Button/Label"), "Start");
  // The label is taken away and the handler called directly. The error names the button's object,
  // so the wrongly set up one can be found in a scene.
  change->textObj = nullptr;
  try {
    change->OnPointerDown({});
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "nodeObject.name = Button, textObj = null.");
  }
}

// The events and held states are static members of VxInputBase, so the test listens without a
// reference to the pad. Directions repeat for as long as a key is held, while a button counts once
// per press.
TEST(VxInputKeyboard, DirectionsWhileHeldButtonsOncePerPress) {
  Engine::TestHost host;
  host.GetScene().CreateObject("Pad").AddComponent<VxInputKeyboard>();
  int right = 0, a = 0, l = 0;
  VxInputBase::rightEvent() += [&] { ++right; };
  VxInputBase::aEvent() += [&] { ++a; };
  VxInputBase::lEvent() += [&] { ++l; };
  host.Step();
  host.HoldKey(Engine::Key::D);
  host.HoldKey(Engine::Key::RightArrow);
  // Holding the keys may already have raised the event, so the counter is cleared to measure just
  // the next three frames.
  right = 0;
  host.Step(3);
  EXPECT_EQ(right, 3);  // once a frame, both keys held
  EXPECT_TRUE(VxInputBase::isHoldRight());
  host.ReleaseKey(Engine::Key::D);
  host.ReleaseKey(Engine::Key::RightArrow);
  // The held state is gone as soon as both keys are up, without waiting for another frame.
  EXPECT_FALSE(VxInputBase::isHoldRight());
  host.PressKey(Engine::Key::Space);
  host.Step(2);
  // The two frames after the press add nothing: one press is one event.
  EXPECT_EQ(a, 1);
  host.PressKey(Engine::Key::E);
  EXPECT_EQ(l, 1);
  // With control switched off a key press raises no further aEvent, so the count stays at 1.
  VxInputBase::SetCtrl(false);
  host.PressKey(Engine::Key::K);
  EXPECT_EQ(a, 1);
}

// Screen buttons feed the same static events and held states as the keyboard, so code that listens
// to VxInputBase need not know which pad is in use.
TEST(VxInputVirtualUI, ScreenButtonsDriveThePad) {
  Engine::TestHost host;
  {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    auto& pad = page.AddComponent<VxInputVirtualUI>();
    pad.btnLeft = &VexloTest::MakeHitBox(scene, "Left", page, 100, 200).AddComponent<VxButton>();
    pad.btnA = &VexloTest::MakeHitBox(scene, "A", page, 700, 200).AddComponent<VxButton>();
  }
  int left = 0, a = 0;
  VxInputBase::leftEvent() += [&] { ++left; };
  VxInputBase::aEvent() += [&] { ++a; };
  host.Step();
  host.Press("Page/Left");
  host.Step(4);
  EXPECT_TRUE(VxInputBase::isHoldLeft());
  // The held direction repeats over the four frames. The check is a lower bound because the press
  // itself may add to the count.
  EXPECT_GE(left, 4);
  host.Release();
  EXPECT_FALSE(VxInputBase::isHoldLeft());
  host.Click("Page/A");
  // Button A, in contrast, gives one event for the whole click.
  EXPECT_EQ(a, 1);
}
