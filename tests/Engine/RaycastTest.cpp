// Which widget the pointer hits: canvas sort order, then hierarchy order,
// raycast targets only, hidden canvases and masks respected.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectMask.h"
#include "UiFixture.h"

namespace {

using namespace Engine;
using EngineTest::MakeBox;
using EngineTest::MakeCanvas;

class RaycastTest : public ::testing::Test {
 protected:
  // The screen size is static state, shared beyond this fixture's scene, so it is set again before
  // each test.
  void SetUp() override { Application::SetScreenSize(1080, 1920); }
  Image& Picture(const std::string& name, GameObject& parent, float x, float y, float w, float h) {
    return MakeBox(scene, name, parent, x, y, w, h).AddComponent<Image>();
  }
  // Gives the hit as a path, with a word of its own for no hit, so a failed comparison names the
  // widget that was found.
  std::string HitAt(Vector2 p) {
    GameObject* o = EventSystem::Raycast(scene, p);
    return o ? o->Path() : "nothing";
  }
  Scene scene;
};

TEST_F(RaycastTest, TopmostByCanvasOrderThenHierarchy) {
  // High is created first, so its win over the later canvases can come only from its sort order.
  GameObject& high = MakeCanvas(scene, "High", 5);
  GameObject& low = MakeCanvas(scene, "Low", 1);
  GameObject& same = MakeCanvas(scene, "AlsoLow", 1);
  Picture("back", low, 0, 0, 500, 500);
  Picture("front", low, 0, 0, 200, 200);  // later sibling: on top within the canvas
  Picture("popup", high, 100, 100, 50, 50);
  Picture("later", same, 300, 300, 50, 50);  // same order, later canvas: on top of Low
  EXPECT_EQ(HitAt({10, 10}), "Low/front");
  // The point lies outside front, which ends at 200, and outside later, which ends at 350, so back
  // is the only widget there.
  EXPECT_EQ(HitAt({400, 400}), "Low/back");
  EXPECT_EQ(HitAt({120, 120}), "High/popup");
  EXPECT_EQ(HitAt({310, 310}), "AlsoLow/later");
  EXPECT_EQ(HitAt({900, 900}), "nothing");
}

TEST_F(RaycastTest, NonTargetsHiddenCanvasesAndMasks) {
  GameObject& page = MakeCanvas(scene, "Page");
  Picture("button", page, 0, 0, 300, 300);
  // Glass covers the button exactly and is the later sibling, so it would win if it still counted
  // as a target.
  Picture("glass", page, 0, 0, 300, 300).SetRaycastTarget(false);
  EXPECT_EQ(HitAt({10, 10}), "Page/button");

  GameObject& popup = MakeCanvas(scene, "Popup", 9);
  Picture("cover", popup, 0, 0, 1080, 1920);
  EXPECT_EQ(HitAt({10, 10}), "Popup/cover");
  // Only the Canvas component is switched off; the popup object stays active, and its picture must
  // still stop taking hits.
  popup.GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitAt({10, 10}), "Page/button");

  GameObject& view = MakeBox(scene, "view", page, 500, 500, 100, 100);
  view.AddComponent<RectMask>();
  // The view spans 500 to 600. Row starts 150 above its lower edge, at y 650 to 690, so the point
  // (550, 670) is inside row but outside the mask.
  Picture("row", view, 0, 150, 100, 40);  // scrolled out of the viewport
  Picture("inside", view, 0, 0, 100, 40);
  EXPECT_EQ(HitAt({550, 520}), "Page/view/inside");
  EXPECT_EQ(HitAt({550, 670}), "nothing");
}

TEST_F(RaycastTest, NestedCanvasThatOverridesSortingDrawsByItsOwnOrder) {
  GameObject& page = MakeCanvas(scene, "Page", 0);
  GameObject& top = MakeCanvas(scene, "Top", 3);
  Picture("bar", top, 0, 0, 100, 100);
  GameObject& badge = MakeBox(scene, "badge", page, 0, 0, 100, 100);
  badge.AddComponent<Canvas>();
  // With overriding on, order 4 beats the 3 of Top, although the enclosing page has only 0. With
  // it off again, the badge falls back to the page's order and the bar covers it.
  badge.GetComponent<Canvas>()->SetOverrideSorting(true);
  badge.GetComponent<Canvas>()->SetSortOrder(4);
  badge.AddComponent<Image>();
  EXPECT_EQ(HitAt({50, 50}), "Page/badge");
  badge.GetComponent<Canvas>()->SetOverrideSorting(false);
  EXPECT_EQ(HitAt({50, 50}), "Top/bar");
}

}  // namespace
