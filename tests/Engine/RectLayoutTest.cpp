// Anchors, pivots and the layout groups, with the figures worked out by hand.
#include <gtest/gtest.h>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/Text.h"

namespace {

using namespace Engine;

// Puts every test on a parent whose lower-left corner is the world origin, so a child's world
// rectangle can be read directly as its place in the parent.
class RectLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = &scene.CreateUIObject("Root");
    // A 400 x 200 parent whose own origin is its lower-left corner.
    root->rectTransform()->SetPivot({0, 0});
    root->rectTransform()->SetSizeDelta({400, 200});
  }
  // Without a parent the child goes under the root. The size passed is the size delta, which
  // equals the real size only while the two anchors coincide.
  GameObject& Child(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
    GameObject& o = scene.CreateUIObject(name, parent ? parent : root);
    o.rectTransform()->SetSizeDelta(size);
    return o;
  }
  Scene scene;
  // The scene owns the object; this pointer is only a shortcut to it.
  GameObject* root = nullptr;
};

TEST_F(RectLayoutTest, AnchorsAndPivotPlaceTheRectangle) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world;  // in the parent's space (the parent sits at the origin)
  };
  // The size is the parent's size times the anchor span, plus sizeDelta. The pivot lands at the
  // anchor point plus anchoredPosition. In the last row the width is 400 + 0 and the height 0 +
  // 30; the top edge sits at 200 - 10 = 190, so the rectangle begins at y 160.
  const std::vector<Case> cases = {
      {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
      {"lower-left corner, offset", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"upper-right pivot at the top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {300, 150, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {0, 160, 400, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = *Child(c.name, {}).rectTransform();
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetAnchoredPosition(c.anchoredPosition);
    r.SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(r.WorldRect(), c.world);
  }
}

TEST_F(RectLayoutTest, OffsetsStretchAndScaleRotateTheCorners) {
  RectTransform& r = *Child("Panel", {}).rectTransform();
  // The first pair holds the left and bottom margins, the second the right and top: 400 - 10 - 30
  // = 360 wide and 200 - 20 - 40 = 140 high.
  r.Stretch({10, 20}, {30, 40});
  EXPECT_EQ(r.WorldRect(), (Rect{10, 20, 360, 140}));
  EXPECT_EQ(r.OffsetMin(), (Vector2{10, 20}));
  // The upper offset is measured from the parent's upper-right corner, so an inset on that side is
  // negative.
  EXPECT_EQ(r.OffsetMax(), (Vector2{-30, -40}));

  root->transform().SetLocalScale({2, 2, 1});
  // The root scales about its pivot at the origin, so the position doubles along with the size.
  // The two points below lie one unit on either side of the left edge at x 20.
  EXPECT_EQ(r.WorldRect(), (Rect{20, 40, 720, 280}));
  EXPECT_TRUE(r.ContainsWorldPoint({21, 41}));
  EXPECT_FALSE(r.ContainsWorldPoint({19, 41}));

  root->transform().SetLocalScale({1, 1, 1});
  RectTransform& box = *Child("Box", {100, 20}).rectTransform();  // centred at (200, 100)
  box.SetLocalEulerAngles({0, 0, 90});
  const Rect turned = box.WorldRect();
  EXPECT_NEAR(turned.width, 20, 1e-3);
  EXPECT_NEAR(turned.height, 100, 1e-3);
  // After the quarter turn the box covers x 190 to 210 and y 50 to 150. This point is inside only
  // when turned; (245, 100) was inside only before.
  EXPECT_TRUE(box.ContainsWorldPoint({200, 145}));
  EXPECT_FALSE(box.ContainsWorldPoint({245, 100}));
}

TEST_F(RectLayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
  auto& group = root->AddComponent<VerticalLayoutGroup>();
  // The third value is the top padding, which moves the first child down by 10; the first two are
  // the sides and both count towards the preferred width.
  group.SetPadding({5, 5, 10, 0});
  group.SetSpacing(4);
  GameObject& a = Child("A", {100, 30});
  GameObject& hidden = Child("Hidden", {100, 30});
  hidden.SetActive(false);
  GameObject& b = Child("B", {50, 20});
  Layout::ForceRebuildLayoutImmediate(*root->rectTransform());
  // Top of the parent is y 200; the first child starts 10 below it.
  EXPECT_EQ(a.rectTransform()->WorldRect(), (Rect{5, 160, 100, 30}));
  // A ends at y 160, then 4 of spacing and B's 20 give 136. The inactive child takes neither
  // height nor a gap of its own.
  EXPECT_EQ(b.rectTransform()->WorldRect(), (Rect{5, 136, 50, 20}));
  EXPECT_EQ(group.PreferredHeight(), 10 + 30 + 4 + 20);
  EXPECT_EQ(group.PreferredWidth(), 5 + 100 + 5);
}

TEST_F(RectLayoutTest, HorizontalGroupControlsAndExpandsChildren) {
  auto& group = root->AddComponent<HorizontalLayoutGroup>();
  // With size control on, the group takes widths from the layout elements, which is why the
  // children can be created with no size at all.
  group.SetChildControlWidth(true);
  group.SetChildControlHeight(true);
  group.SetChildForceExpandWidth(true);
  group.SetChildForceExpandHeight(true);
  group.SetSpacing(10);
  GameObject& a = Child("A", {});
  a.AddComponent<LayoutElement>().SetPreferredWidth(100);
  GameObject& b = Child("B", {});
  b.AddComponent<LayoutElement>().SetPreferredWidth(50);
  Layout::ForceRebuildLayoutImmediate(*root->rectTransform());
  // 400 - 10 spacing - 150 preferred = 240 left over, shared equally.
  EXPECT_EQ(a.rectTransform()->WorldRect(), (Rect{0, 0, 220, 200}));
  // Each child gets 120 of the 240 left over, so A is 220 wide and B 170. B starts after A and the
  // spacing, at 230, and the forced height fills the full 200.
  EXPECT_EQ(b.rectTransform()->WorldRect(), (Rect{230, 0, 170, 200}));
}

TEST_F(RectLayoutTest, CentredRowWithoutSizeControl) {
  auto& group = root->AddComponent<HorizontalLayoutGroup>();
  group.SetChildAlignment(TextAnchor::MiddleCenter);
  GameObject& a = Child("A", {100, 40});
  GameObject& b = Child("B", {100, 20});
  Layout::ForceRebuildLayoutImmediate(*root->rectTransform());
  // The two children keep their own sizes and take 200 of the 400, so the row starts at x 100.
  // Each is centred by its own height: (200 - 40) / 2 = 80 for A and (200 - 20) / 2 = 90 for B.
  EXPECT_EQ(a.rectTransform()->WorldRect(), (Rect{100, 80, 100, 40}));
  EXPECT_EQ(b.rectTransform()->WorldRect(), (Rect{200, 90, 100, 20}));
}

TEST_F(RectLayoutTest, GridFillsRowsAndTheFitterGrowsWithIt) {
  // Three cells need 3 * 100 + 2 * 10 = 320, while a fourth would need 430. The height of 10 is
  // too small on purpose: the fitter has to replace it.
  root->rectTransform()->SetSizeDelta({330, 10});
  auto& grid = root->AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 50});
  grid.SetSpacing({10, 5});
  root->AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<GameObject*> cells;
  // The tiny child size must be overwritten by the grid's cell size.
  for (int i = 0; i < 7; ++i) cells.push_back(&Child("Cell" + std::to_string(i), {1, 1}));
  Layout::ForceRebuildLayoutImmediate(*root->rectTransform());
  // Three columns fit in 330; seven cells make three rows: 3 * 50 + 2 * 5.
  EXPECT_EQ(root->rectTransform()->Size().y, 160);
  // The root's pivot is at its bottom, so it grows upward to y 160 and the first row begins at 160
  // - 50 = 110.
  EXPECT_EQ(cells[0]->rectTransform()->WorldRect(), (Rect{0, 110, 100, 50}));
  EXPECT_EQ(cells[2]->rectTransform()->WorldRect(), (Rect{220, 110, 100, 50}));
  EXPECT_EQ(cells[3]->rectTransform()->WorldRect(), (Rect{0, 55, 100, 50}));
  EXPECT_EQ(cells[6]->rectTransform()->WorldRect(), (Rect{0, 0, 100, 50}));
}

TEST_F(RectLayoutTest, FitterSizesATextToItsPreferredWidth) {
  GameObject& label = Child("Label", {10, 10});
  auto& text = label.AddComponent<Text>();
  text.SetFontSize(10);
  text.SetText("abc");  // 3 x 0.55 x 10 with the headless metrics
  auto& fitter = label.AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Layout::ForceRebuildLayoutImmediate(*label.rectTransform());
  EXPECT_FLOAT_EQ(label.rectTransform()->Size().x, 16.5f);
  EXPECT_FLOAT_EQ(label.rectTransform()->Size().y, 12);
}

TEST_F(RectLayoutTest, TheLayoutPassFollowsMarksAndHierarchyChanges) {
  root->AddComponent<VerticalLayoutGroup>();
  GameObject& a = Child("A", {100, 30});
  GameObject& b = Child("B", {100, 30});
  // The pass covers the whole scene, in contrast to the forced rebuild of one rectangle. The two
  // children of 30 stack down from 200, which puts B at 140.
  Layout::RunLayoutPass(scene);
  EXPECT_EQ(b.rectTransform()->WorldRect().y, 140);
  a.SetActive(false);  // the column closes up at the next pass
  // Hiding A only marks the layout; no rectangle moves until the pass runs.
  EXPECT_EQ(b.rectTransform()->WorldRect().y, 140);
  Layout::RunLayoutPass(scene);
  EXPECT_EQ(b.rectTransform()->WorldRect().y, 170);
  // The order is changed while A is hidden, and A is then shown again. One pass has to take in
  // both changes: B goes first and A follows below it at 140.
  b.rectTransform()->SetSiblingIndex(0);
  a.SetActive(true);
  Layout::RunLayoutPass(scene);
  EXPECT_EQ(a.rectTransform()->WorldRect().y, 140);
}

}  // namespace
