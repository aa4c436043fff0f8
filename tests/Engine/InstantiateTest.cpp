// Copying a template: components are copied, references into the template
// point into the copy, references out of it stay, and the copy is a new
// object in lifecycle terms.
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Scene.h"

namespace {

using namespace Engine;

struct Slot {
  int id = 0;
  Ref<GameObject> object;
};

class Item : public Component {
 public:
  Ref<GameObject> icon;     // inside the template
  Ref<Component> owner;     // outside the template
  std::vector<Slot> slots;  // references inside containers
  Event<> clicked;          // handlers capturing references
  Ref<Item> self;
  int value = 0;
  int awakes = 0;
  int starts = 0;

 protected:
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
};

class Pinned : public Component {
 public:
  Pinned() = default;
  Pinned(const Pinned&) = delete;
};

class Menu : public Component {};

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    menu = &scene.CreateObject("Menu").AddComponent<Menu>();
    tpl = &scene.CreateObject("ItemTemplate");
    tpl->SetActive(false);  // a template waits in the scene, never created
    tpl->SetTag("Row");
    tpl->transform().SetLocalPosition({5, 6, 0});
    icon = &scene.CreateObject("Icon", tpl);
    GameObject& badge = scene.CreateObject("Badge", icon);
    item = &tpl->AddComponent<Item>();
    item->icon = icon;
    item->owner = menu;
    item->slots = {{1, &badge}, {2, &menu->gameObject()}};
    item->self = item;
    item->value = 42;
    Ref<GameObject> captured(icon);
    item->clicked += [captured, this] { clickedIcon = captured.Get(); };
  }

  Scene scene;
  Menu* menu = nullptr;
  GameObject* tpl = nullptr;
  GameObject* icon = nullptr;
  Item* item = nullptr;
  GameObject* clickedIcon = nullptr;
};

TEST_F(InstantiateTest, ReferencesIntoTheTemplatePointIntoTheCopy) {
  GameObject& list = scene.CreateObject("List");
  Item& copy = Instantiate(*item, &list);
  GameObject& copied = copy.gameObject();

  EXPECT_NE(&copied, tpl);
  EXPECT_EQ(copied.Name(), "ItemTemplate");
  EXPECT_EQ(copied.Tag(), "Row");
  EXPECT_EQ(copied.Parent(), &list);
  EXPECT_EQ(copied.transform().LocalPosition(), (Vector3{5, 6, 0}));
  EXPECT_EQ(copy.value, 42);

  GameObject* copiedIcon = copied.Find("Icon");
  ASSERT_NE(copiedIcon, nullptr);
  EXPECT_EQ(copy.icon.Get(), copiedIcon);
  EXPECT_EQ(copy.self.Get(), &copy);
  EXPECT_EQ(copy.owner.Get(), menu);  // outside the template: kept
  ASSERT_EQ(copy.slots.size(), 2u);
  EXPECT_EQ(copy.slots[0].object.Get(), copied.Find("Icon/Badge"));
  EXPECT_EQ(copy.slots[1].object.Get(), &menu->gameObject());

  // A handler copied with the event refers to the copy's icon.
  copy.clicked.Raise();
  EXPECT_EQ(clickedIcon, copiedIcon);
  item->clicked.Raise();
  EXPECT_EQ(clickedIcon, icon);  // the template is untouched
  EXPECT_EQ(item->icon.Get(), icon);
}

TEST_F(InstantiateTest, CopyOfAnInactiveTemplateStaysInactiveAndUncreated) {
  Item& copy = Instantiate(*item);
  EXPECT_FALSE(copy.gameObject().ActiveSelf());
  EXPECT_EQ(copy.awakes, 0);
  copy.gameObject().SetActive(true);
  EXPECT_EQ(copy.awakes, 1);
  EXPECT_EQ(item->awakes, 0);
}

TEST_F(InstantiateTest, ActiveCopyIsCreatedAtOnceAndStartsNextFrame) {
  tpl->SetActive(true);
  ASSERT_EQ(item->awakes, 1);
  scene.RunStarts();
  ASSERT_EQ(item->starts, 1);

  // The counters are fields, so the copy starts from the template's values.
  Item& copy = Instantiate(*item);
  EXPECT_TRUE(copy.Created());  // created before Instantiate returned
  EXPECT_EQ(copy.awakes, 2);
  EXPECT_FALSE(copy.Started());
  scene.RunStarts();
  EXPECT_TRUE(copy.Started());
  EXPECT_EQ(copy.starts, 2);
  EXPECT_EQ(item->starts, 1);
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsAClearError) {
  icon->AddComponent<Pinned>();
  const size_t roots = scene.RootCount();
  try {
    Instantiate(*tpl);
    FAIL() << "a component without a copy constructor was copied";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("Pinned on 'ItemTemplate/Icon' cannot be copied"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(scene.RootCount(), roots);  // nothing was made
}

TEST_F(InstantiateTest, WorldPositionStaysUnderAMovedParent) {
  GameObject& parent = scene.CreateObject("Parent");
  parent.transform().SetLocalPosition({100, 0, 0});
  GameObject& local = Instantiate(*tpl, &parent);
  EXPECT_EQ(local.transform().Position(), (Vector3{105, 6, 0}));
  GameObject& world = Instantiate(*tpl, &parent, true);
  EXPECT_EQ(world.transform().Position(), (Vector3{5, 6, 0}));
}

}  // namespace
