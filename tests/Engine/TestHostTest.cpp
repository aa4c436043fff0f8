// The test host driving real widgets: finding by path, clicking, long
// presses, keys, typing, and the checks that keep a test honest (a covered or
// hidden button cannot be clicked).
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/InputField.h"
#include "UiFixture.h"

namespace {

using namespace Engine;
using EngineTest::MakeBox;
using EngineTest::MakeButton;
using EngineTest::MakeCanvas;
using EngineTest::MakeLabel;

// Counts frames while the Escape key went down, as a page's back key does.
class BackKey : public Component {
 public:
  // Counts key-down edges: holding Escape over several frames adds only one.
  int backs = 0;
  // Counts frames with Space down, including the frame of the press itself.
  int heldFrames = 0;

 protected:
  void Update() override {
    if (Input::GetKeyDown(Key::Escape)) ++backs;
    if (Input::GetKey(Key::Space)) ++heldFrames;
  }
};

class TestHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& scene = host.GetScene();
    // The loading scope lives until SetUp returns, so the page, the popup and the back key
    // component are all built inside it.
    Scene::Loading loading(scene);
    GameObject& page = MakeCanvas(scene, "LobbyPage");
    start = &MakeButton(scene, "buttonStart", page, 100, 100, 300, 120);
    MakeLabel(scene, "label", start->gameObject(), 0, 0, 300, 120, "<color=#FF0000FF>Start</color>");
    start->onClick += [this] { ++clicks; };
    // Sort order 10 puts the popup above LobbyPage, which keeps the default 0, so an active cover
    // takes the pointer before the button does.
    GameObject& popup = MakeCanvas(scene, "Popup", 10);
    cover = &MakeBox(scene, "cover", popup, 0, 0, 1080, 1920);
    cover->AddComponent<Image>();
    // The cover starts inactive so that the other tests can click the button beneath it.
    cover->SetActive(false);
    back = &page.AddComponent<BackKey>();
  }

  TestHost host;
  // The three pointers refer to objects in the host's scene. SetUp fills them anew for each test,
  // and they must not be used once the host is gone.
  Button* start = nullptr;
  GameObject* cover = nullptr;
  BackKey* back = nullptr;
  int clicks = 0;
};

TEST_F(TestHostTest, ClickFindsTheButtonByPathAndClicksIt) {
  host.Step();
  host.Click("LobbyPage/buttonStart");
  EXPECT_EQ(clicks, 1);
  // The path names the button, but the text sits on its child label: TextOf looks below the object
  // and keeps the colour tags, while PlainTextOf strips them.
  EXPECT_EQ(host.TextOf("LobbyPage/buttonStart"), "<color=#FF0000FF>Start</color>");
  EXPECT_EQ(host.PlainTextOf("LobbyPage/buttonStart/label"), "Start");
  // The frame drew the label in red.
  const DrawText* drawn = host.LastFrame().FindText("LobbyPage/buttonStart/label");
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->lines.size(), 1u);
  EXPECT_EQ(drawn->lines[0].runs[0].color, (Color{1, 0, 0, 1}));
}

TEST_F(TestHostTest, ACoveredOrHiddenButtonCannotBeClicked) {
  host.Step();
  cover->SetActive(true);
  host.Step();
  // A try block instead of EXPECT_THROW, because the message matters too: it must name the object
  // that is in the way.
  try {
    host.Click("LobbyPage/buttonStart");
    FAIL() << "the click went through a cover";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("hits 'Popup/cover'"), std::string::npos) << e.what();
  }
  cover->SetActive(false);
  // Only the Canvas component is switched off. The button and its page stay active, so this checks
  // that hiding also works through the canvas.
  host.GetScene().Find("LobbyPage")->GetComponent<Canvas>()->SetEnabled(false);
  host.Step();
  EXPECT_FALSE(host.IsShown("LobbyPage/buttonStart"));
  EXPECT_THROW(host.Click("LobbyPage/buttonStart"), Error);
  // Neither failed click may have run onClick on its way to the error.
  EXPECT_EQ(clicks, 0);
}

TEST_F(TestHostTest, MissingPathSaysHowFarItGot) {
  // No frame has run yet: finding an object by path does not depend on a Step.
  try {
    host.Find("LobbyPage/buttonStop");
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "TestHost: no object at 'LobbyPage/buttonStop' (found up to 'LobbyPage').");
  }
}

TEST_F(TestHostTest, KeysArriveAsDownOnceAndHeldWhileHeld) {
  host.Step();
  host.PressKey(Key::Escape);
  // No Step comes between the press and this check, so PressKey has to run a frame itself for
  // BackKey to have counted it.
  EXPECT_EQ(back->backs, 1);
  host.Step(3);
  EXPECT_EQ(back->backs, 1);
  host.HoldKey(Key::Space);
  host.Step(2);
  host.ReleaseKey(Key::Space);
  // Step(2) accounts for two of the three frames; the third is run by the hold and release calls
  // themselves.
  EXPECT_EQ(back->heldFrames, 3);
}

TEST_F(TestHostTest, TypingGoesToTheFocusedInput) {
  Scene& scene = host.GetScene();
  GameObject& field = MakeBox(scene, "inName", *scene.Find("LobbyPage"), 100, 400, 600, 100);
  field.AddComponent<Image>();
  auto& input = field.AddComponent<InputField>();
  input.textComponent = &MakeLabel(scene, "Text", field, 0, 0, 600, 100, "");
  std::string submitted;
  input.onSubmit += [&](std::string s) { submitted = s; };
  host.Step();
  // Type takes a path and leaves that field focused. TypeText takes no path and writes to whatever
  // has the focus.
  host.Type("LobbyPage/inName", "Ayla");
  EXPECT_TRUE(input.IsFocused());
  // "Ayla" loses its last letter and becomes "Ayl", the "o" makes it "Aylo", and Return submits
  // that and ends the focus.
  host.PressKey(Key::Backspace);
  host.TypeText("o");
  host.PressKey(Key::Return);
  EXPECT_EQ(submitted, "Aylo");
  EXPECT_EQ(host.TextOf("LobbyPage/inName/Text"), "Aylo");
  EXPECT_FALSE(input.IsFocused());
  // Typing with nothing focused changes nothing.
  host.TypeText("zz");
  EXPECT_EQ(input.GetText(), "Aylo");
}

TEST_F(TestHostTest, CallbackErrorsFailTheStep) {
  // Added beside the fixture's counting listener. The error thrown here must come out of Click, so
  // that a test stops at the action that caused it.
  start->onClick += [] { throw Error("panel missing"); };
  host.Step();
  try {
    host.Click("LobbyPage/buttonStart");
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("panel missing"), std::string::npos);
  }
}

}  // namespace
