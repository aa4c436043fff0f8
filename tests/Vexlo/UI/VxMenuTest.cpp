// Menus: pooling of item widgets (grow by appending, shrink from the end,
// regrow reuses the oldest pooled item first), names, events forwarded from
// the items, and selection through a toggle group.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

// A row showing one name; counts how often it was drawn.
class NameRow : public VxMenuItem<std::string> {
 public:
  int sets = 0;
  Engine::Ref<Engine::Text> label;

 protected:
  void OnSet(const std::string& value) override {
    ++sets;
    if (label) label->SetText(value);
  }
};

class NameMenu : public VxMenu<NameRow, std::string> {};

// A page with a vertical list at the top, a hidden pool, and an inactive
// template row (a button and a colour toggle on it).
struct MenuScreen {
  Engine::TestHost host;
  NameMenu* menu = nullptr;
  VxToggleGroup* group = nullptr;
  Engine::GameObject* pool = nullptr;

  explicit MenuScreen(bool withGroup = true, bool withTemplate = true) {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    Engine::GameObject& list = EngineTest::MakeBox(scene, "List", page, 0, 0, 1080, 1920);
    menu = &list.AddComponent<NameMenu>();
    if (withGroup) {
      group = &list.AddComponent<VxToggleGroup>();
      group->tickCount = 1;
    }
    pool = &EngineTest::MakeBox(scene, "Pool", page, 0, 0, 10, 10);
    pool->SetActive(false);
    menu->transPool = &pool->transform();
    if (withTemplate) {
      Engine::GameObject& row = VexloTest::MakeHitBox(scene, "Row", page, 0, 0, 1080, 100);
      row.AddComponent<VxButton>();
      row.AddComponent<VxToggleColor>();
      NameRow& r = row.AddComponent<NameRow>();
      r.label = &row.AddComponent<Engine::Text>();
      row.SetActive(false);
      menu->objCopy = &r;
    }
  }

  // Lays the rows out top-down, 120 apart, so that the pointer can reach them.
  void Place() {
    for (NameRow* r : menu->ToArray()) {
      auto* rect = r->gameObject().rectTransform();
      rect->SetAnchors({0, 0}, {0, 0});
      rect->SetPivot({0, 0});
      rect->SetAnchoredPosition({0, 1800.0f - 120.0f * r->Index()});
    }
    host.Step();
  }
  std::vector<std::string> ItemNames() const {
    std::vector<std::string> out;
    for (NameRow* r : menu->ToArray()) out.push_back(r->gameObject().Name());
    return out;
  }
};

}  // namespace

TEST(VxMenu, PoolsFromTheEndAndReusesTheOldestPooledFirst) {
  MenuScreen s;
  s.host.Step();
  std::vector<NameRow*> five = s.menu->SetItems({"a", "b", "c", "d", "e"});
  ASSERT_EQ(five.size(), 5u);
  EXPECT_EQ(s.ItemNames(), (std::vector<std::string>{"Row0", "Row1", "Row2", "Row3", "Row4"}));

  std::vector<NameRow*> three = s.menu->SetItems({"x", "y", "z"});
  EXPECT_EQ(three, (std::vector<NameRow*>{five[0], five[1], five[2]}));
  ASSERT_EQ(s.menu->poolList.size(), 2u);
  // Removed from the end: item 4 first, then item 3; both named copyName + "0".
  EXPECT_EQ(s.menu->poolList[0].Get(), five[4]);
  EXPECT_EQ(s.menu->poolList[1].Get(), five[3]);
  EXPECT_EQ(five[3]->gameObject().Name(), "Row0");
  EXPECT_EQ(five[4]->gameObject().Parent(), s.pool);
  EXPECT_FALSE(s.host.IsShown("Page/Pool/Row0"));
  EXPECT_EQ(s.host.TextOf("Page/List/Row2"), "z");

  std::vector<NameRow*> six = s.menu->SetItems({"1", "2", "3", "4", "5", "6"});
  ASSERT_EQ(six.size(), 6u);
  EXPECT_EQ(six[3], five[4]);  // pooled first
  EXPECT_EQ(six[4], five[3]);
  EXPECT_NE(six[5], five[3]);  // one new copy
  EXPECT_TRUE(s.menu->poolList.empty());
  EXPECT_EQ(s.ItemNames(), (std::vector<std::string>{"Row0", "Row1", "Row2", "Row3", "Row4", "Row5"}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(six[i]->Index(), i);
  // Every item is drawn on every fill.
  EXPECT_EQ(six[0]->sets, 3);
  // The template itself was never touched.
  EXPECT_FALSE(s.menu->objCopy->gameObject().ActiveSelf());
  EXPECT_EQ(s.menu->objCopy->sets, 0);

  EXPECT_TRUE(s.menu->SetItems({}).empty());
  EXPECT_EQ(s.menu->Count(), 0);
  EXPECT_EQ(s.menu->poolList.size(), 6u);
}

TEST(VxMenu, WithoutATemplateAddItemLogsAndGivesNothing) {
  MenuScreen s(true, false);
  s.host.Step();
  Engine::LogCapture log;
  EXPECT_EQ(s.menu->AddItem("a"), nullptr);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            std::vector<std::string>{" VxMenu<T1,T2> itemCopy is Not VxMenuItem<T2>"});
  EXPECT_TRUE(s.menu->SetItems({"a", "b"}).empty());
}

TEST(VxMenu, ForwardsClicksAndToggleSwitchOns) {
  MenuScreen s;
  s.host.Step();
  s.menu->SetItems({"sword", "shield", "bow"});
  s.Place();
  std::vector<std::string> clicks;
  std::vector<int> toggled;
  s.menu->clickEvent += [&](std::string d) { clicks.push_back(d); };
  s.menu->clickToggleOnEvent += [&](int i) { toggled.push_back(i); };

  s.host.Click("Page/List/Row1");
  EXPECT_EQ(clicks, std::vector<std::string>{"shield"});
  EXPECT_EQ(toggled, std::vector<int>{1});
  EXPECT_EQ(s.menu->GetToggleUseList(), std::vector<std::string>{"shield"});

  // Tapping the selected row again switches it off: no toggle event.
  s.host.Click("Page/List/Row1");
  EXPECT_EQ(toggled, std::vector<int>{1});
  EXPECT_TRUE(s.menu->GetToggleUseList().empty());

  // Selecting from code raises the item's click, not the toggle event.
  s.menu->SetCurrentToggle(2);
  EXPECT_EQ(clicks.back(), "bow");
  EXPECT_EQ(toggled, std::vector<int>{1});
  EXPECT_TRUE(s.menu->ToArray()[2]->Toggle()->IsOn());
  EXPECT_EQ(s.menu->GetToggleUseList(), std::vector<std::string>{"bow"});

  s.menu->SetToggleAllOff();
  EXPECT_TRUE(s.menu->GetToggleUseList().empty());
}

TEST(VxMenu, ALongPressForwardsTheRecord) {
  MenuScreen s;
  s.host.Step();
  s.menu->SetItems({"potion"});
  s.Place();
  std::vector<std::string> longs, clicks;
  s.menu->longDownEvent += [&](std::string d) { longs.push_back(d); };
  s.menu->clickEvent += [&](std::string d) { clicks.push_back(d); };
  s.host.LongPress("Page/List/Row0", 0.7);
  EXPECT_EQ(longs, std::vector<std::string>{"potion"});
  EXPECT_TRUE(clicks.empty());
}

TEST(VxMenu, CopiesOfACreatedTemplateForwardEachClickOnceWithTheirOwnRecord) {
  MenuScreen s(false);
  s.menu->objCopy->gameObject().SetActive(true);  // a template left active (created) in the scene
  s.host.Step();
  s.menu->SetItems({"sword", "shield"});
  s.menu->objCopy->gameObject().SetActive(false);
  s.Place();
  std::vector<std::string> clicks;
  s.menu->clickEvent += [&](std::string d) { clicks.push_back(d); };
  s.host.Click("Page/List/Row1");
  EXPECT_EQ(clicks, std::vector<std::string>{"shield"});
}

TEST(VxMenu, DeleteAllDestroysEveryWidgetAndTheNextFillMakesNewOnes) {
  MenuScreen s;
  s.host.Step();
  s.menu->SetItems({"a", "b", "c"});
  s.menu->SetItems({"a"});
  s.menu->DeleteAll();
  s.host.Step();
  EXPECT_EQ(s.menu->Count(), 0);
  EXPECT_TRUE(s.menu->poolList.empty());
  EXPECT_TRUE(s.menu->ToToggleArray().empty());
  EXPECT_EQ(s.host.GetScene().Find("Page/List/Row0"), nullptr);
  EXPECT_EQ(s.host.GetScene().Find("Page/Pool/Row0"), nullptr);
  std::vector<NameRow*> again = s.menu->SetItems({"x", "y"});
  ASSERT_EQ(again.size(), 2u);
  EXPECT_TRUE(s.menu->poolList.empty());  // both made anew
  EXPECT_EQ(s.host.TextOf("Page/List/Row1"), "y");
}

TEST(VxMenu, WithoutAPoolParentPooledItemsAreHiddenAndWithoutAGroupSelectionFails) {
  MenuScreen s(false);
  s.menu->transPool = nullptr;
  s.host.Step();
  std::vector<NameRow*> two = s.menu->SetItems({"a", "b"});
  s.menu->SetItems({"a"});
  EXPECT_FALSE(two[1]->gameObject().ActiveSelf());  // pooled where it was, hidden
  EXPECT_EQ(s.menu->SetItems({"x", "y"})[1], two[1]);
  EXPECT_TRUE(two[1]->gameObject().ActiveSelf());
  EXPECT_TRUE(s.host.IsShown("Page/List/Row1"));
  EXPECT_TRUE(s.menu->GetToggleUseList().empty());
  s.menu->SetToggleAllOff();  // nothing to switch off
  try {
    s.menu->SetCurrentToggle(0);
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "List::SetCurrentToggle() the menu has no toggle group");
  }
}
