// The breadcrumb over a small career tree: selecting nodes writes only the
// selected level's label, tapping a label jumps back up.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Vexlo/Stageworks/2D/Breadcrumb/VxBreadcrumb.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

// A parent of 0 marks the root, since no node has that id. The level is the depth and picks the
// label a node is written to.
struct Career {
  int64_t id, parent;
  int level;
  std::string name;
};

// Root 1 (Recruit) -> 2 (Gunner), 3 (Scout); 2 -> 4 (Sniper) -> 5 (Ace).
const std::vector<Career> kTree = {
    {1, 0, 0, "Recruit"}, {2, 1, 1, "Gunner"}, {3, 1, 1, "Scout"}, {4, 2, 2, "Sniper"}, {5, 4, 3, "Ace"}};

// The tree has four levels but the screen only three labels, so the deepest node has to share the
// last one. The click handler captures this, so a screen must stay where it was built and not be
// copied.
struct CrumbScreen {
  Engine::TestHost host;
  VxBreadcrumb* crumb;
  std::vector<int64_t> clicked;

  CrumbScreen() {
    Engine::Scene& scene = host.GetScene();
    {
      Engine::Scene::Loading loading(scene);
      Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
      crumb = &page.AddComponent<VxBreadcrumb>();
      for (int i = 0; i < 3; ++i) {
        Engine::GameObject& b =
            VexloTest::MakeHitBox(scene, "Label" + std::to_string(i), page, 40.0f + 340 * i, 1700, 300, 100);
        BreadcrumbLabel label;
        label.btnLabel = &b.AddComponent<Engine::Button>();
        label.txtName = &EngineTest::MakeLabel(scene, "Text", b, 0, 0, 300, 100, "");
        crumb->labelList.push_back(label);
      }
    }
    crumb->clickEvent += [this](int64_t id) { clicked.push_back(id); };
    host.Step();
    // The converter turns each Career into an item. Setting the items also selects the root, so a
    // new screen starts with label 0 shown and id 1 current.
    crumb->SetItems<Career>(kTree, [](const Career& c) {
      BreadcrumbItem item;
      item.id = c.id;
      item.prevId = c.parent;
      item.index = c.level;
      item.name = c.name;
      return item;
    });
  }
  std::vector<bool> Shown() {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) out.push_back(host.IsShown("Page/Label" + std::to_string(i)));
    return out;
  }
  std::string Text(int i) { return host.TextOf("Page/Label" + std::to_string(i) + "/Text"); }
};

}  // namespace

TEST(VxBreadcrumb, SelectsTheRootAndThenDeeperNodes) {
  CrumbScreen s;
  EXPECT_EQ(s.Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.Text(0), "Recruit");
  EXPECT_EQ(s.crumb->CurrentLabelId(), 1);

  s.crumb->SetLable(2);
  s.crumb->SetLable(4);
  EXPECT_EQ(s.Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(s.Text(1), "Gunner");
  EXPECT_EQ(s.Text(2), "Sniper");
  // GetItemIds lists the nodes that share the current node's parent: 4 is the only child of 2.
  // GetPrevItemIds does the same one level up, where 2 and 3 are both children of 1.
  EXPECT_EQ(s.crumb->GetItemIds(), std::vector<int64_t>{4});
  EXPECT_EQ(s.crumb->GetPrevItemIds(), (std::vector<int64_t>{2, 3}));

  // Level 3 is beyond the last label: it shows on the last one.
  s.crumb->SetLable(5);
  EXPECT_EQ(s.Text(2), "Ace");
  EXPECT_EQ(s.crumb->CurrentLabelIndex(), 2);
}

TEST(VxBreadcrumb, TappingALabelJumpsBackUp) {
  CrumbScreen s;
  // Only the label of level 1 is written here. The root's label still holds node 1, which is the
  // id that the tap reports and selects.
  s.crumb->SetLable(3);
  s.host.Click("Page/Label0");
  EXPECT_EQ(s.clicked, std::vector<int64_t>{1});
  EXPECT_EQ(s.Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.Text(1), "Scout");  // hidden labels keep what they had
  EXPECT_EQ(s.crumb->GetItemIds(), std::vector<int64_t>{1});
}

TEST(VxBreadcrumb, Errors) {
  CrumbScreen s;
  try {
    // The root is selected, so the level above is looked up through its parent id 0, which no item
    // has.
    s.crumb->GetPrevItemIds();
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find item, id = 0");
  }
  try {
    s.crumb->SetLable(99);
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find item, id = 99");
  }
  // The failed selection has left the current node as it was.
  EXPECT_EQ(s.crumb->CurrentLabelId(), 1);
  s.crumb->labelList.clear();
  try {
    // Without labels the call fails before it takes over the empty list, so the five items are
    // still there.
    s.crumb->SetItemDatas({});
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Not set labelList item, objName = Page");
  }
  EXPECT_EQ(s.crumb->itemDatas().size(), kTree.size());  // unchanged
}
