// Pointer events: which object hears what, in which order, with which
// positions; clicks, drags and leaving the widget.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ScrollRect.h"
#include "UiFixture.h"

namespace {

using namespace Engine;
using EngineTest::MakeBox;
using EngineTest::MakeCanvas;

// Handlers on a button and on the list around it append "object.event" strings to this one log,
// and each test drives a simulated pointer and compares the whole log, so a missing, extra or
// reordered event fails it. The log outlives a single test, so the fixture empties it before
// building the scene.
std::vector<std::string> heard;

// Has no drag handler, so a drag that starts on its object has to be taken by an object further
// up.
class Ear : public Component,
            public PointerEnterHandler,
            public PointerExitHandler,
            public PointerDownHandler,
            public PointerUpHandler,
            public PointerClickHandler,
            public PointerMoveHandler {
 public:
  // Written on down and on up but not on move, so after a full press it holds the release
  // position.
  Vector3 lastWorld;
  void OnPointerEnter(const PointerEvent&) override { heard.push_back(Name() + ".enter"); }
  void OnPointerExit(const PointerEvent&) override { heard.push_back(Name() + ".exit"); }
  void OnPointerDown(const PointerEvent& e) override {
    heard.push_back(Name() + ".down");
    lastWorld = e.worldPosition;
  }
  void OnPointerUp(const PointerEvent& e) override {
    heard.push_back(Name() + ".up");
    lastWorld = e.worldPosition;
  }
  void OnPointerClick(const PointerEvent&) override { heard.push_back(Name() + ".click"); }
  void OnPointerMove(const PointerEvent&) override { heard.push_back(Name() + ".move"); }
};

// Hears drags only: the list never logs an enter, move or click of its own.
class Dragger : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override { heard.push_back(Name() + ".begin"); }
  void OnDrag(const PointerEvent&) override { heard.push_back(Name() + ".drag"); }
  void OnEndDrag(const PointerEvent&) override { heard.push_back(Name() + ".end"); }
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    Scene& scene = host.GetScene();
    Scene::Loading loading(scene);
    GameObject& page = MakeCanvas(scene, "Page");
    list = &MakeBox(scene, "list", page, 0, 0, 600, 600);
    list->AddComponent<Image>();
    list->AddComponent<Dragger>();
    // Covers x 100 to 300 and y 100 to 200 on the page, so (200, 150) is inside it but outside the
    // label, which ends at x 150.
    button = &MakeBox(scene, "button", *list, 100, 100, 200, 100);
    button->AddComponent<Image>();
    ear = &button->AddComponent<Ear>();
    // A label inside the button that takes hits passes them up to the button.
    label = &MakeBox(scene, "label", *button, 0, 0, 50, 50);
    label->AddComponent<Image>();
  }
  TestHost host;
  GameObject* list = nullptr;
  GameObject* button = nullptr;
  GameObject* label = nullptr;
  Ear* ear = nullptr;
};

TEST_F(EventSystemTest, PressAndReleaseOverTheButton) {
  host.Step();
  host.MoveTo({200, 150});
  host.PressAt({200, 150});
  // Five units of travel stay under the drag threshold, so the release still counts as a click.
  host.MoveTo({205, 150});
  host.Release();
  EXPECT_EQ(heard, (std::vector<std::string>{"button.enter", "button.move", "button.down", "button.move", "button.up",
                                             "button.click"}));
  // 205 rather than 200: the up event overwrote what the down event stored.
  EXPECT_EQ(ear->lastWorld, (Vector3{205, 150, 0}));
}

TEST_F(EventSystemTest, AHitOnAChildReachesTheButtonAbove) {
  host.Step();
  host.ClickAt({110, 110});  // on the label
  EXPECT_EQ(heard,
            (std::vector<std::string>{"button.enter", "button.move", "button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereGivesUpButNoClick) {
  host.Step();
  host.PressAt({200, 150});
  // Drops the enter, move and down of the press, leaving only what follows it to compare.
  heard.clear();
  host.MoveTo({200, 800});  // off the list, past the drag threshold
  host.Release();
  // The list takes the press over: the button lets go as the drag begins.
  EXPECT_EQ(heard, (std::vector<std::string>{"button.exit", "button.up", "list.begin", "list.drag", "list.end"}));
}

TEST_F(EventSystemTest, DraggingGoesToTheListAndCancelsTheClick) {
  host.Step();
  host.PressAt({200, 150});
  heard.clear();
  host.DragBy({0, 5}, 1);  // under the threshold: no drag yet
  EXPECT_EQ(heard, (std::vector<std::string>{"button.move"}));
  heard.clear();
  // Ends at y 175, still inside the button, so the button keeps hearing moves during the drag and
  // gets no exit.
  host.DragBy({0, 20}, 2);
  // Adds only the list's end: the button already had its up when the drag began, and no click
  // follows.
  host.Release();
  EXPECT_EQ(heard, (std::vector<std::string>{"button.move", "button.up", "list.begin", "list.drag", "button.move",
                                             "list.drag", "list.end"}));
}

}  // namespace
