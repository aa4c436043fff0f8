// Equipment: the starting weapon, equipping one item per kind, selling,
// merging with its quest reports, and the weapon in use during a fight —
// the fall-through choice, firing rounds, reloading from the stock.
#include <gtest/gtest.h>

#include <map>

#include "ProgressionFixture.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"

using namespace Tolvane;
using ProgressionFixture::ErrorOf;
using ProgressionFixture::Game;
using ProgressionFixture::Snapshot;
using TestSupport::store;
using W = UseWeaponType;

namespace {
class Equip : public Game {
 protected:
  // A stored item of the kind, equipped or not, with its magazine.
  static ItemService::Ptr Held(int64_t itemId, bool equipped, int32_t magazine = -1) {
    // Add gives the item its uid, and Update stores the flag and the magazine set here. The tests
    // keep the returned pointer as the live item: they change its magazine directly and expect the
    // service to see it.
    auto item = ItemService::Add(itemId, false);
    item->isEquip = equipped;
    item->magazine = magazine;
    return ItemService::Update(item->itemUid, item);
  }
  // The uids in inventory order, which makes the swap of places on equipping visible.
  static std::vector<int64_t> Order() {
    std::vector<int64_t> uids;
    for (const auto& item : ItemService::ToArray()) uids.push_back(item->itemUid);
    return uids;
  }
  // Reads the record back from the store instead of asking the live item, so a change made only in
  // memory and never saved is caught.
  static bool StoredEquip(int64_t uid) {
    return Vexlo::VxLocalFile::Load<ItemSchema>("ItemSchema:" + std::to_string(uid))->isEquip;
  }
  static int32_t StoredMagazine(int64_t uid) {
    return Vexlo::VxLocalFile::Load<ItemSchema>("ItemSchema:" + std::to_string(uid))->magazine;
  }
};
}  // namespace

TEST_F(Equip, AnEmptyInventoryStartsWithTheKnifeInHand) {
  EquipService::Init();
  ASSERT_EQ(ItemService::Count(), 1);
  const auto knife = ItemService::ToArray()[0];
  EXPECT_EQ(knife->itemId, 608001);
  EXPECT_TRUE(knife->isEquip);
  EXPECT_TRUE(StoredEquip(knife->itemUid));
  // A gun is asked for but none is equipped, so the choice falls through to the knife and the
  // totals are the knife's. The call also changes the weapon in use, as the next line checks.
  const BufferValue& values = EquipService::GetTotalEquipValues(W::Gun);
  EXPECT_EQ(EquipService::useWeaponType(), W::ColdWeapon);
  EXPECT_EQ(values.physicsAtk, 4);
  EXPECT_FLOAT_EQ(values.atkSpeed, 1.2f);
  EquipService::Init();  // not empty: nothing added
  EXPECT_EQ(ItemService::Count(), 1);
}

TEST_F(Equip, EquippingReplacesTheItemOfTheSameKind) {
  const auto knife = Held(608001, true, 0);
  const auto gunA = Held(808001, false);
  const auto helmet = Held(101001, false);
  const auto gunB = Held(808001, false);
  EquipService::Equip(gunA->itemUid);  // no gun equipped before: no swap
  EXPECT_EQ(Order(), (std::vector<int64_t>{knife->itemUid, gunA->itemUid, helmet->itemUid, gunB->itemUid}));
  // The new gun trades places with the one it replaces: knife, A, helmet, B becomes knife, B,
  // helmet, A. The items between them keep their positions.
  EquipService::Equip(gunB->itemUid);
  EXPECT_FALSE(StoredEquip(gunA->itemUid));
  EXPECT_TRUE(StoredEquip(gunB->itemUid));
  EXPECT_TRUE(StoredEquip(knife->itemUid));  // another kind stays
  EXPECT_EQ(Order(), (std::vector<int64_t>{knife->itemUid, gunB->itemUid, helmet->itemUid, gunA->itemUid}));
  EXPECT_EQ(EquipService::GetEquip(ItemType::Gun), gunB);

  // Returns the item that was taken off, or null when nothing of that kind is equipped, as the
  // second call shows.
  EXPECT_EQ(EquipService::Unequipped(ItemType::Gun), gunB);
  EXPECT_FALSE(StoredEquip(gunB->itemUid));
  EXPECT_EQ(EquipService::Unequipped(ItemType::Gun), nullptr);

  // An unknown uid has to be noticed before anything is taken off or moved, so the store must look
  // the same afterwards.
  const auto before = Snapshot();
  EXPECT_EQ(ErrorOf([] { EquipService::Equip(999); }), "Can not find item, tableName = ItemSchema, itemUid = 999");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Equip, SellingPaysHalfTheBuyingPrices) {
  const auto knife = Held(608001, true);    // 10
  const auto gun = Held(808002, false);     // 15
  const auto helmet = Held(101001, false);  // 1
  // Starts at -1, which is no possible balance here, so an event that never fires cannot pass the
  // check.
  int32_t announced = -1;
  PlayerService::UpdateMoneyEvent().Add([&](int32_t money) { announced = money; });
  EquipService::SellItems({knife, gun, helmet});
  // Each price is halved and rounded down by itself: 10, 15 and 1 give 5, 7 and 0. Halving the sum
  // of 26 would give 13.
  EXPECT_EQ(PlayerService::GetMoney(), 5 + 7 + 0);
  EXPECT_EQ(announced, 12);
  EXPECT_EQ(ItemService::Count(), 0);
  // Selling the last item leaves an empty index in the store; the index itself is not removed.
  EXPECT_EQ(store().Get("ItemSchema"), R"({"dataAr":[]})");

  // Sold already, or named twice: paid once.
  const auto again = Held(808002, false);
  // The knife is already gone and brings nothing, and the second mention of the gun is ignored.
  // Only 15 / 2 = 7 is added.
  EquipService::SellItems({knife, again, again});
  EXPECT_EQ(PlayerService::GetMoney(), 12 + 7);
}

TEST_F(Equip, MergingMakesOneNewItem) {
  // Only the attribute quests of magazine (12), crit (6) and defence (4).
  data.Write("Json/QuestTableData", R"([
    {"questId":103,"runType":2,"questType":200,"basicValueType":12,"needNumber":100},
    {"questId":104,"runType":2,"questType":200,"basicValueType":6,"needNumber":100},
    {"questId":105,"runType":2,"questType":200,"basicValueType":4,"needNumber":100}])");
  auto a = Held(808001, true, 12);
  // Both lists hold attribute 1, the only one they share, so it is the one whose values must be
  // added together.
  a->attributeList = {{1, 5, SkillType::NULL_}, {2, 10, SkillType::NULL_}, {5, -0.5f, SkillType::NULL_}};
  ItemService::Update(a->itemUid, a);
  auto b = Held(608001, false);
  b->attributeList = {{1, 3, SkillType::NULL_}, {3, 0.5f, SkillType::NULL_}, {8, 3, SkillType::NULL_}};
  ItemService::Update(b->itemUid, b);

  const auto preview = EquipService::ShowMergeItem({a->itemUid, b->itemUid});
  EXPECT_EQ(ItemService::Count(), 2);  // a preview stores nothing
  EXPECT_EQ(preview->itemLv, 2);

  const auto merged = EquipService::MergeItem({a->itemUid, b->itemUid});
  // The two sources took uids 2 and 3, so 4 also shows that the preview used up no number.
  EXPECT_EQ(merged->itemUid, 4);
  // The item id, the magazine and the equipped mark are those of the first item named; the knife's
  // own are dropped.
  EXPECT_EQ(merged->itemId, 808001);
  EXPECT_EQ(merged->itemLv, 2);
  EXPECT_EQ(merged->magazine, 12);
  EXPECT_TRUE(merged->isEquip);
  // The first item's attributes come first, then the second's new ones: ids 1, 2, 5, 3, 8. The
  // shared id 1 becomes 5 + 3 = 8 and keeps its place.
  ASSERT_EQ(merged->attributeList.size(), 5u);
  EXPECT_FLOAT_EQ(merged->attributeList[0].value, 8);
  EXPECT_FLOAT_EQ(merged->attributeList[1].value, 10);
  EXPECT_EQ(merged->attributeList[3].itemAttributeId, 3);
  EXPECT_EQ(ItemService::Count(), 1);
  EXPECT_EQ(store().Get("ItemSchema:2"), "");
  EXPECT_EQ(store().Get("ItemSchema:3"), "");
  // The magazine counts 10; the negative crit (-0.5) is skipped; the defence after it still counts.
  std::map<int64_t, int32_t> counts;
  for (const auto& q : QuestService::questSet().ToArray()) counts[q->questId] = q->costNumber;
  EXPECT_EQ(counts, (std::map<int64_t, int32_t>{{103, 10}, {104, 0}, {105, 3}}));
}

TEST_F(Equip, MergeErrorsChangeNothing) {
  const auto a = Held(608001, false);
  const auto before = Snapshot();
  // The first uid is valid and the second is not. All uids must be checked before any item is
  // consumed, or the valid one would be lost.
  EXPECT_EQ(ErrorOf([&] {
              EquipService::MergeItem({a->itemUid, 999});
            }),
            "Can not find item, tableName = ItemSchema, itemUid = 999");
  EXPECT_EQ(ErrorOf([&] {
              // A repeated uid is refused, since one item would otherwise count as two.
              EquipService::MergeItem({a->itemUid, a->itemUid});
            }),
            "EquipService::MergeItem() itemUid repeats, itemUid = 2");
  EXPECT_EQ(ErrorOf([] { EquipService::MergeItem({}); }), "EquipService::MergeItem() has no item to merge");
  EXPECT_EQ(Snapshot(), before);
  // The preview is more lenient than the merge: an empty list gives a blank item with id 0 and
  // raises no error.
  EXPECT_EQ(EquipService::ShowMergeItem({})->itemId, 0);
}

// The choice only moves downwards, from special to gun to cold weapon. A magazine of 0 makes a
// special weapon or a gun unusable, while -1, never loaded, still counts as usable. The cold
// weapon needs no rounds. Asking for the cold weapon when none is equipped gives None, even with a
// loaded gun at hand. None and ReloadShell are taken as asked.
TEST_F(Equip, TheWeaponInUseFallsThrough) {
  struct Case {
    int32_t special, gun, cold;  // magazine; -2: not equipped
    W asked, chosen;
  };
  // Must differ from -1, which is a real magazine value in the cases below.
  const int32_t none = -2;
  const Case cases[] = {
      {3, 5, 0, W::Special, W::Special},
      {0, 5, 0, W::Special, W::Gun},
      {0, 0, 0, W::Special, W::ColdWeapon},
      {none, none, 0, W::Special, W::ColdWeapon},
      {none, none, none, W::Special, W::None},
      {-1, 5, 0, W::Special, W::Special},
      {3, -1, 0, W::Gun, W::Gun},
      {3, 0, none, W::Gun, W::None},
      {3, 5, 0, W::ColdWeapon, W::ColdWeapon},
      {3, 5, none, W::ColdWeapon, W::None},
      {3, 5, 0, W::None, W::None},
      {3, 5, 0, W::ReloadShell, W::ReloadShell},
  };
  for (const Case& c : cases) {
    // Restarting alone would keep the stored items, because the store outlives it. It has to be
    // emptied as well, before this case's items are added.
    Restart();  // a fresh inventory for each case
    TestSupport::store().RemoveAll();
    if (c.special != none) Held(908001, true, c.special);
    if (c.gun != none) Held(808001, true, c.gun);
    if (c.cold != none) Held(608001, true, c.cold);
    std::vector<std::string> shown;
    // Subscribed after the items are in place, so the list holds only what choosing the weapon
    // announces.
    EquipService::updateUsingWeaponEvent().Add(
        [&](const EquipService::Ptr& item) { shown.push_back(item->ItemName()); });
    EXPECT_EQ(EquipService::UseWeapon(c.asked), c.chosen) << static_cast<int>(c.asked) << " " << c.special << c.gun;
    EXPECT_EQ(EquipService::useWeaponType(), c.chosen);
    if (c.chosen == W::ReloadShell)
      EXPECT_TRUE(shown.empty());
    else if (c.chosen == W::None)
      EXPECT_EQ(shown, std::vector<std::string>{"空手"});
    else
      EXPECT_EQ(shown.size(), 1u);
  }
}

TEST_F(Equip, FiringTakesRoundsFromTheMagazine) {
  const auto knife = Held(608001, true, 0);
  const auto gun = Held(808001, true, 30);
  EquipService::UseWeapon(W::Gun);
  int32_t count = 0;
  EXPECT_EQ(EquipService::SubArms(count), W::Gun);  // nothing fired
  // The count works both ways: it goes in as the rounds wanted and comes back as the rounds really
  // fired.
  count = 4;
  EXPECT_EQ(EquipService::SubArms(count), W::Gun);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(gun->magazine, 26);
  EXPECT_EQ(StoredMagazine(gun->itemUid), 26);
  // Only 26 rounds are left, so the count is cut from 40 to 26. The answer is ReloadShell although
  // a knife is equipped; the fall to the knife comes with the next call.
  count = 40;
  EXPECT_EQ(EquipService::SubArms(count), W::ReloadShell);
  EXPECT_EQ(count, 26);
  EXPECT_EQ(gun->magazine, 0);
  // Still empty: the gun is skipped and the knife, which uses no rounds, fights on.
  count = 3;
  EXPECT_EQ(EquipService::SubArms(count), W::ColdWeapon);
  EXPECT_EQ(knife->magazine, 0);

  // A special weapon runs dry into the gun.
  const auto special = Held(908001, true, 1);
  // Loads the gun again through the live item, so there is something to fall back on once the
  // special weapon is empty.
  gun->magazine = 5;
  EquipService::UseWeapon(W::Special);
  count = 2;
  EXPECT_EQ(EquipService::SubArms(count), W::ReloadShell);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(special->magazine, 0);
  // The special weapon now has no rounds and is passed over, and the gun with its 5 is chosen.
  EquipService::UseWeapon(W::Special);
  EXPECT_EQ(EquipService::useWeaponType(), W::Gun);
}

TEST_F(Equip, ReloadingFromTheStock) {
  const auto gun = Held(808001, true, 0);  // full: 30, reload 1.5 s
  // The magazine of the ammunition item is the stock that reloading draws from.
  const auto rounds = Held(709001, true, 10);
  std::vector<int32_t> stock;
  int reloads = 0;
  EquipService::updateArmsCountEvent().Add([&](int32_t n) { stock.push_back(n); });
  EquipService::reloadShellEvent().Add([&] { ++reloads; });
  // The result is the reload time, and it is the full 1.5 even when the stock fills only 10 of the
  // 30 places.
  EXPECT_FLOAT_EQ(EquipService::LoadAmmunition(), 1.5f);
  EXPECT_EQ(rounds->magazine, 0);
  EXPECT_EQ(gun->magazine, 10);
  EXPECT_EQ(StoredMagazine(gun->itemUid), 10);
  EXPECT_EQ(StoredMagazine(rounds->itemUid), 0);

  rounds->magazine = 100;
  gun->magazine = 0;
  EXPECT_FLOAT_EQ(EquipService::LoadAmmunition(), 1.5f);
  EXPECT_EQ(rounds->magazine, 70);
  EXPECT_EQ(gun->magazine, 30);
  // Each reload announces the stock that remains: 10 - 10 = 0, then 100 - 30 = 70.
  EXPECT_EQ(stock, (std::vector<int32_t>{0, 70}));
  EXPECT_EQ(reloads, 2);

  // A gun never loaded (-1) takes what fills it, no more.
  gun->magazine = -1;
  EquipService::LoadAmmunition();
  // The -1 counts as an empty magazine and not as one round owed: 30 rounds are taken, not 31, and
  // the stock goes from 70 to 40.
  EXPECT_EQ(gun->magazine, 30);
  EXPECT_EQ(rounds->magazine, 40);
  // A full gun takes nothing.
  EquipService::LoadAmmunition();
  EXPECT_EQ(rounds->magazine, 40);

  // No stock: nothing reloaded, the weapon in use is chosen again.
  rounds->magazine = 0;
  gun->magazine = 0;
  EXPECT_FLOAT_EQ(EquipService::LoadAmmunition(), 0);
  // The empty gun is passed over and no cold weapon is equipped, so the choice ends at None.
  EXPECT_EQ(EquipService::useWeaponType(), W::None);
  EquipService::UpdateArmsCount();
  EXPECT_EQ(stock.back(), 0);
  // Without a gun there is nothing to load, and the reload time is again 0.
  EquipService::Unequipped(ItemType::Gun);
  EXPECT_FLOAT_EQ(EquipService::LoadAmmunition(), 0);
}

TEST_F(Equip, TheSpecialWeaponIsFilledForABossAndTotalsAddTheArmour) {
  // With 0 rounds this weapon would normally be passed over in favour of the loaded gun. The call
  // below has to fill and save it before it can be shown.
  const auto special = Held(908001, true, 0);
  Held(808001, true, 5);
  Held(101001, true);  // defence 2 and the skill attribute of Twin Shot Lv1
  Held(709001, true, 100);
  std::vector<int64_t> shown;
  EquipService::updateUsingWeaponEvent().Add([&](const EquipService::Ptr& item) { shown.push_back(item->itemId); });
  EquipService::StartUseSpecialWeapon();
  EXPECT_EQ(special->magazine, 3);
  EXPECT_EQ(StoredMagazine(special->itemUid), 3);
  EXPECT_EQ(shown, std::vector<int64_t>{908001});

  const BufferValue& total = EquipService::GetTotalEquipValues(W::Special);
  EXPECT_EQ(EquipService::useWeaponType(), W::Special);
  // The 30 belongs to the special weapon. The 3 comes from the other equipment and is added
  // whichever weapon is chosen.
  EXPECT_EQ(total.physicsAtk, 30 + 3);
  EXPECT_EQ(total.magazine, 3);  // the ammunition never adds
  EXPECT_EQ(total.physicsDef, 2);
  EXPECT_EQ(total.hpMax, 5);
  // Only the chosen weapon counts: the gun's 8 replaces the special weapon's 30, although both
  // remain equipped.
  const BufferValue& gunTotal = EquipService::GetTotalEquipValues(W::Gun);
  EXPECT_EQ(EquipService::useWeaponType(), W::Gun);
  EXPECT_EQ(gunTotal.physicsAtk, 8 + 3);
  // With no weapon chosen, only the 3 from the other equipment is left.
  EXPECT_EQ(EquipService::GetTotalEquipValues(W::None).physicsAtk, 3);
}
