// The developers' editors: one action per tick of the edit flag, the
// career, item and player actions as the services do them, and refusals of
// unknown ids that change nothing.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "ProgressionFixture.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Super/CareerSuper.h"
#include "Tolvane/Super/ItemSuper.h"
#include "Tolvane/Super/PlayerSuper.h"

using namespace Tolvane;

namespace {
// Puts editor components into a test scene and drives them as a developer would: fill in the
// fields, set isEdit, step the host, then read the services and lastResult. The fixture base
// supplies the game data, the store and Restart, so an edit can be checked both in memory and
// after a reload. An action clears isEdit, so the flag has to be set again before each further
// one.
class DebugEditors : public ProgressionFixture::Game {
 protected:
  template <class T>
  T& Editor() {
    // The loading scope lasts until the return, so it covers both creating the object and adding
    // the component.
    Engine::Scene::Loading loading(host.GetScene());
    return host.GetScene().CreateObject("Editor").AddComponent<T>();
  }
  Engine::TestHost host;
};
}  // namespace

TEST_F(DebugEditors, CareerAddGivesMoreExperienceWithItsLevelsAndPoints) {
  CareerService::AddExp(20);  // level 2: one point more than the first level's
  ASSERT_EQ(CareerService::SkillPoints(), 2);
  auto& editor = Editor<CareerSuper>();
  host.Step();
  editor.carrerId = 100000;
  editor.exp = 50;
  editor.isEdit = true;
  host.Step(3);  // one action, however many frames pass
  EXPECT_FALSE(editor.isEdit);
  // 20 + 50 = 70; had the edit run in each of the three frames, it would be 170. Going from level
  // 2 to 7 adds five points to the two already there.
  EXPECT_EQ(CareerService::Find(100000)->exp, 70);
  EXPECT_EQ(CareerService::Find(100000)->CareerLv(), 7);
  EXPECT_EQ(CareerService::SkillPoints(), 7);
  EXPECT_NE(editor.lastResult.find("CareerSuper Add data = "), std::string::npos) << editor.lastResult;
  Restart();
  EXPECT_EQ(CareerService::Find(100000)->exp, 70);  // stored

  // Update replaces the total where Add would raise it: 70 becomes 30, not 100. The editor made
  // before the restart is reused and still holds carrerId 100000.
  editor.ctrlType = CtrlType::Update;
  editor.exp = 30;
  editor.isEdit = true;
  host.Step();
  EXPECT_EQ(CareerService::Find(100000)->exp, 30);
}

TEST_F(DebugEditors, UnknownIdsAreRefusedAndChangeNothing) {
  auto& career = Editor<CareerSuper>();
  auto& item = Editor<ItemSuper>();
  host.Step();
  // The results are dropped on purpose: first use can store records, such as the new player's root
  // career, and these must already be in the snapshot or they would look like a change made by the
  // editors.
  CareerService::CareerUseId();
  ItemService::Count();
  const auto before = ProgressionFixture::Snapshot();
  career.carrerId = 999;
  career.exp = 10;
  career.isEdit = true;
  item.itemId = 4242;
  item.isEdit = true;
  host.Step();
  EXPECT_NE(career.lastResult.find("no career row, carrerId = 999"), std::string::npos) << career.lastResult;
  EXPECT_NE(item.lastResult.find("no item row, itemId = 4242"), std::string::npos) << item.lastResult;
  // For Remove the same itemId field is read as a uid, so the 4242 left from the refused Add is
  // now looked up among the stored items.
  item.ctrlType = CtrlType::Remove;
  item.isEdit = true;
  host.Step();
  EXPECT_NE(item.lastResult.find("no stored item, itemUid = 4242"), std::string::npos) << item.lastResult;
  EXPECT_EQ(ProgressionFixture::Snapshot(), before);
}

TEST_F(DebugEditors, ItemsAreAddedByRowAndRemovedByUid) {
  auto& editor = Editor<ItemSuper>();
  host.Step();
  const int before = ItemService::Count();
  editor.itemId = 808001;
  editor.isEdit = true;
  host.Step();
  ASSERT_EQ(ItemService::Count(), before + 1);
  // Relies on a new item coming last in the array.
  const auto added = ItemService::ToArray().back();
  EXPECT_EQ(added->itemId, 808001);
  editor.ctrlType = CtrlType::Remove;
  editor.itemId = added->itemUid;
  editor.isEdit = true;
  host.Step();
  EXPECT_EQ(ItemService::Count(), before);
  EXPECT_NE(editor.lastResult.find("ItemSuper Remove data = "), std::string::npos);
}

TEST_F(DebugEditors, PlayerMoneyAndLives) {
  auto& editor = Editor<PlayerSuper>();
  host.Step();
  struct Case {
    CtrlType ctrl;
    PlayerAttributesType attr;
    int32_t number;
    int32_t money, life;
  };
  const int32_t life = PlayerService::player().life;
  // The rows run in order on one player, so each expects what the earlier ones left: 500 + 250 =
  // 750, then Update sets 40. Remove leaves both values alone, whatever the number.
  const std::vector<Case> cases = {
      {CtrlType::Add, PlayerAttributesType::Money, 500, 500, life},
      {CtrlType::Add, PlayerAttributesType::Money, 250, 750, life},
      {CtrlType::Update, PlayerAttributesType::Money, 40, 40, life},
      {CtrlType::Add, PlayerAttributesType::Life, -2, 40, life - 2},
      {CtrlType::Update, PlayerAttributesType::Life, 1, 40, 1},
      {CtrlType::Remove, PlayerAttributesType::Money, 999, 40, 1},
  };
  for (const Case& c : cases) {
    editor.ctrlType = c.ctrl;
    editor.AttrType = c.attr;
    editor.number = c.number;
    editor.isEdit = true;
    host.Step();
    EXPECT_EQ(PlayerService::GetMoney(), c.money);
    EXPECT_EQ(PlayerService::player().life, c.life);
  }
  Restart();
  EXPECT_EQ(PlayerService::GetMoney(), 40);
}
