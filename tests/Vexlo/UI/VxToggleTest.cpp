// Toggles and toggle groups tapped as a player would: limits, the oldest
// selection switched off on overflow, tap-off, the drag rule, the first item
// switched on, and the group's errors.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Vexlo/ErrorCases.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

// Toggles A, B, C in a row on a page, members of one group.
struct TabBar {
  Engine::TestHost host;
  VxToggleGroup* group;
  std::vector<VxToggleColor*> tabs;
  // Events of the toggles and of the group go into one list, so tests can check their order. A
  // plus or minus marks the event of a toggle itself.
  std::vector<std::string> seen;

  // The list must hold a value for each of the three toggles, as it is read by index without a
  // check.
  TabBar(int tickCount, std::vector<bool> on = {false, false, false}, bool isClickOff = true,
         bool isFirstItemTrue = false) {
    Engine::Scene& scene = host.GetScene();
    {
      Engine::Scene::Loading loading(scene);
      Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
      Engine::GameObject& bar = EngineTest::MakeBox(scene, "Bar", page, 0, 1000, 1080, 200);
      group = &bar.AddComponent<VxToggleGroup>();
      // The settings and the members are put in place while the scene is loading, because the
      // group reads them when it starts.
      group->tickCount = tickCount;
      group->isClickOff = isClickOff;
      group->isFirstItemTrue = isFirstItemTrue;
      const char* names[3] = {"A", "B", "C"};
      for (int i = 0; i < 3; ++i) {
        // The toggles start at x 40, 340 and 640 and are 250 wide, which leaves gaps of 50, so a
        // tap reaches just one.
        Engine::GameObject& t = VexloTest::MakeHitBox(scene, names[i], bar, 40.0f + 300 * i, 50, 250, 100);
        VxToggleColor& toggle = t.AddComponent<VxToggleColor>();
        toggle.isOn = on[static_cast<size_t>(i)];
        // The handler outlives the constructor, so the index and the array of names are captured
        // by value. The copied pointers lead to string literals, which stay valid.
        toggle.clickIsOnEvent +=
            [this, i, names](bool isOn) { seen.push_back(std::string(names[i]) + (isOn ? "+" : "-")); };
        tabs.push_back(&toggle);
        group->toggleList.emplace_back(&toggle);
      }
    }
    group->clickOnEvent += [this](const std::string& n) { seen.push_back("name:" + n); };
    group->clickOnInxEvent += [this](int i) { seen.push_back("index:" + std::to_string(i)); };
    // The group starts in this step and may switch toggles on or off. The log is cleared after it
    // so that tests see only what they cause themselves.
    host.Step();
    seen.clear();
  }
  void Tap(const char* name) { host.Click(std::string("Page/Bar/") + name); }
  // Gives the names of the toggles that are on in the order the group keeps them, oldest selection
  // first.
  std::vector<std::string> On() const {
    std::vector<std::string> out;
    for (VxToggleBase* t : group->GetUseList()) out.push_back(t->gameObject().Name());
    return out;
  }
};

}  // namespace

TEST(VxToggleGroup, LimitOneKeepsOnlyTheNewestOn) {
  TabBar bar(1);
  bar.Tap("A");
  bar.seen.clear();
  bar.Tap("B");
  EXPECT_FALSE(bar.tabs[0]->IsOn());
  EXPECT_TRUE(bar.tabs[1]->IsOn());
  EXPECT_EQ(bar.On(), std::vector<std::string>{"B"});
  // The old toggle goes off first, then the group reports the new selection by name and index, and
  // the event of the tapped toggle comes last. A group handler therefore runs before the handler
  // of the toggle itself.
  EXPECT_EQ(bar.seen, (std::vector<std::string>{"A-", "name:B", "index:1", "B+"}));
  EXPECT_EQ(bar.group->CurrentName(), "B");
  // The colour shows the state.
  EXPECT_EQ(bar.host.ImageOf("Page/Bar/B").GetColor(), bar.tabs[1]->onColor);
  EXPECT_EQ(bar.host.ImageOf("Page/Bar/A").GetColor(), bar.tabs[0]->offColor);
}

TEST(VxToggleGroup, OverflowSwitchesTheOldestOff) {
  struct Case {
    int tickCount;
    std::vector<std::string> on;  // after tapping A, B, C
    // The name reported is that of the oldest toggle still on, which is not always the one just
    // tapped.
    std::string lastName;         // clickOnEvent of the last tap
  };
  // With limit 2 the third tap pushes A out and B becomes the oldest. With -1 or 0 there is no
  // limit, so the three stay on and A is named.
  for (const Case& c : std::vector<Case>{{2, {"B", "C"}, "B"}, {-1, {"A", "B", "C"}, "A"}, {0, {"A", "B", "C"}, "A"}}) {
    SCOPED_TRACE(c.tickCount);
    TabBar bar(c.tickCount);
    bar.Tap("A");
    bar.Tap("B");
    bar.seen.clear();
    bar.Tap("C");
    EXPECT_EQ(bar.On(), c.on);
    // When A is pushed out its own event A- comes first, so the name of the group is the second
    // entry. Without a limit it is the first.
    EXPECT_EQ(bar.seen[c.tickCount == 2 ? 1 : 0], "name:" + c.lastName);
    EXPECT_EQ(bar.tabs[0]->IsOn(), c.tickCount != 2);
  }
}

TEST(VxToggleGroup, TappingTheOnToggleOff) {
  {
    TabBar bar(2);
    bar.Tap("A");
    bar.Tap("B");
    bar.seen.clear();
    bar.Tap("B");  // off: the oldest remaining one is named
    // Switching off reports a name but no index, unlike switching on.
    EXPECT_EQ(bar.seen, (std::vector<std::string>{"name:A", "B-"}));
    bar.seen.clear();
    bar.Tap("A");  // none remains: its own name
    EXPECT_EQ(bar.seen, (std::vector<std::string>{"name:A", "A-"}));
    EXPECT_TRUE(bar.On().empty());
  }
  {
    // The last argument sets isClickOff to false, so a tap on the toggle that is on changes
    // nothing and raises no event.
    TabBar bar(1, {false, false, false}, false);
    bar.Tap("A");
    bar.seen.clear();
    bar.Tap("A");  // cannot be tapped off
    EXPECT_TRUE(bar.tabs[0]->IsOn());
    EXPECT_TRUE(bar.seen.empty());
  }
}

TEST(VxToggleGroup, AReleaseAfterMovingMoreThanTenUnitsIsNoTap) {
  // The two values lie on either side of the limit: exactly 10 still counts as a tap, 11 does not.
  for (float moved : {10.0f, 11.0f}) {
    SCOPED_TRACE(moved);
    TabBar bar(1);
    bar.host.Press("Page/Bar/A");
    bar.host.DragBy({moved, 0}, 2);
    bar.host.Release();
    EXPECT_EQ(bar.tabs[0]->IsOn(), moved <= 10.0f);
  }
}

TEST(VxToggleGroup, StartTakesInTheOnMembersAndSwitchesTheFirstOn) {
  {
    // No toggle is on in the scene, so the start-up of the group switches the first member on.
    TabBar bar(1, {false, false, false}, true, true);
    EXPECT_EQ(bar.On(), std::vector<std::string>{"A"});
    EXPECT_TRUE(bar.tabs[0]->IsOn());
  }
  {
    // The members are taken in by list order, so A counts as older than B and is the one to go.
    TabBar bar(1, {true, true, false});  // two on in the scene, limit 1: the older goes off
    EXPECT_EQ(bar.On(), std::vector<std::string>{"B"});
    EXPECT_FALSE(bar.tabs[0]->IsOn());
  }
}

TEST(VxToggleGroup, SetFromCodeAndAllOff) {
  TabBar bar(2);
  // Members can be switched on by position or by object name, and both ways go through the
  // selection of the group.
  bar.group->SetToggleOn(1);
  bar.group->SetToggleOn("C");
  EXPECT_EQ(bar.On(), (std::vector<std::string>{"B", "C"}));
  // The members' own tap events do not follow a switch-on from code.
  EXPECT_EQ(bar.seen, (std::vector<std::string>{"name:B", "index:1", "name:B", "index:2"}));
  bar.seen.clear();
  bar.group->SetAllOff();
  EXPECT_TRUE(bar.On().empty());
  // Switching everything off raises the events of the toggles, oldest first, but none from the
  // group.
  EXPECT_EQ(bar.seen, (std::vector<std::string>{"B-", "C-"}));
}

TEST(VxToggleGroup, Errors) {
  TabBar bar(1);
  // Positions run from 0 to 2 here, so 5, -1 and 3 are all out of range. The last case is an item
  // that is null.
  const std::vector<VexloTest::ErrorCase> cases = {
      {[&] { bar.group->SetToggleOn(5); }, "Bar::SetToggleOn() index = 5, toggleList.Count = 3"},
      {[&] { bar.group->SetToggleOn(-1); }, "Bar::SetToggleOn() index = -1, toggleList.Count = 3"},
      {[&] { bar.group->SetToggleOn("D"); }, "Can not find item, name = D"},
      {[&] { bar.group->RemoveAt(3); }, "index = 3"},
      {[&] { bar.group->AddItem(nullptr); },
       "Add item is error, item = null, please add component<VxToggleBase> is objectAdd."},
  };
  VexloTest::ExpectErrors(cases);
  // None of the failed calls may leave a toggle switched on.
  EXPECT_TRUE(bar.On().empty());
}

TEST(VxToggleGroup, AddingAnOnToggleBeyondTheLimitFailsButAReturningOneIsFine) {
  TabBar bar(1);
  bar.Tap("A");
  bar.group->RemoveAt(0);  // A leaves the members, stays counted as on
  // A still has its place in the count, so taking it back does not exceed the limit of 1.
  EXPECT_NO_THROW(bar.group->AddItem(bar.tabs[0]));
  bar.tabs[2]->SetSwitch(true);  // on, but not counted: does not fit
  bar.group->RemoveAt(2);
  try {
    bar.group->AddItem(bar.tabs[2]);
    // Without this the test would pass when no error is raised at all.
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Setting Toggle tickCount Error, please check setting isOn count. tickCount = 1");
  }
}

TEST(VxToggleGroup, AnEmptyGroupIsANoOpExceptForIndices) {
  Engine::TestHost host;
  VxToggleGroup* group;
  {
    Engine::Scene::Loading loading(host.GetScene());
    group = &host.GetScene().CreateUIObject("Empty").AddComponent<VxToggleGroup>();
    // Asks for the first item to be switched on although there is none, which start-up has to
    // tolerate.
    group->isFirstItemTrue = true;
  }
  host.Step();
  group->SetAllOff();
  EXPECT_EQ(group->CurrentName(), "");
  EXPECT_TRUE(group->GetUseList().empty());
  // With no members even index 0 is out of range, so this is an error while the calls above do
  // nothing.
  EXPECT_THROW(group->SetToggleOn(0), Engine::ArgumentError);
}

TEST(VxToggleVariants, ShowTheirState) {
  Engine::TestHost host;
  VxToggleImage* image;
  VxToggleObject* object;
  VxToggleText* text;
  Engine::GameObject* closed;
  {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    image = &VexloTest::MakeHitBox(scene, "Image", page, 0, 0).AddComponent<VxToggleImage>();
    // Only the picture for on is set. The toggle starts off, and the check below expects the Image
    // to be disabled rather than left without a picture.
    image->onSprite = Engine::Sprite::Create("Sprites/UI/on", {10, 10});
    Engine::GameObject& obj = VexloTest::MakeHitBox(scene, "Object", page, 300, 0);
    closed = &EngineTest::MakeBox(scene, "Closed", page, 600, 0, 10, 10);
    object = &obj.AddComponent<VxToggleObject>();
    // The two objects lie on the page and not under the toggle. The toggle shows one and hides the
    // other, so exactly one is visible in either state.
    object->objOpen = &EngineTest::MakeBox(scene, "Open", page, 600, 300, 10, 10);
    object->objClose = closed;
    Engine::GameObject& txt = VexloTest::MakeHitBox(scene, "Text", page, 0, 600);
    txt.AddComponent<Engine::Text>();
    text = &txt.AddComponent<VxToggleText>();
    text->onText = "ON";
    text->offText = "OFF";
  }
  host.Step();
  EXPECT_FALSE(host.ImageOf("Page/Image").Enabled());  // no off picture
  EXPECT_FALSE(host.IsShown("Page/Open"));
  EXPECT_TRUE(host.IsShown("Page/Closed"));
  EXPECT_EQ(host.TextOf("Page/Text"), "OFF");
  // Switched from code and without a group, which shows that each variant updates its look by
  // itself and needs no tap.
  object->SetSwitch(true);
  text->SetSwitch(true);
  image->SetSwitch(true);
  EXPECT_TRUE(host.IsShown("Page/Open"));
  EXPECT_FALSE(host.IsShown("Page/Closed"));
  EXPECT_EQ(host.TextOf("Page/Text"), "ON");
  EXPECT_EQ(host.Get<Engine::Text>("Page/Text").GetColor(), text->onColor);
  EXPECT_TRUE(host.ImageOf("Page/Image").Enabled());
  EXPECT_EQ(host.ImageOf("Page/Image").GetSprite(), image->onSprite);
}
