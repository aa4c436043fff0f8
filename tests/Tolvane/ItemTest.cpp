// Items: the attribute values of a record, the tier roll, merging, the item
// card, and the inventory's ways of adding items.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "Tolvane/Item/ItemService.h"

using namespace Tolvane;
using ProgressionFixture::ErrorOf;
using ProgressionFixture::Game;
using ProgressionFixture::Snapshot;
using TestSupport::store;

namespace {
class Item : public Game {
 protected:
  // Builds a record by hand, without the service. It gets no uid, so the merge error further down
  // reports itemUid = 0.
  static ItemSchema With(int64_t itemId, std::vector<std::pair<int64_t, float>> lines, int32_t level = 1) {
    ItemSchema item;
    item.itemId = itemId;
    item.itemLv = level;
    for (auto [id, value] : lines) item.attributeList.push_back(ItemAttribute{id, value, SkillType::NULL_});
    return item;
  }
  // Reduces the lines to id and value, so that whole lists compare with ==; the skill type is left
  // out of the comparison.
  static std::vector<std::pair<int64_t, float>> Lines(const ItemSchema& item) {
    std::vector<std::pair<int64_t, float>> out;
    for (const auto& line : item.attributeList) out.emplace_back(line.itemAttributeId, line.value);
    return out;
  }
};
const std::string kGrey = "<color=#808080FF>+</color>";
}  // namespace

TEST_F(Item, AttributeValues) {
  const ItemSchema gun = With(808001, {{1, 8.9f}, {2, 30}, {1, 6.5f}, {4, 1.5f}, {100, 1}});
  const BufferValue v = gun.ToBufferValue();
  EXPECT_EQ(v.physicsAtk, 6 + 3);  // the later line replaces (truncated), the skill row adds its 3
  EXPECT_EQ(v.magazine, 30);
  EXPECT_FLOAT_EQ(v.reload, 1.5f);
  EXPECT_EQ(v.hpMax, 5);
  EXPECT_FLOAT_EQ(v.critRate, 0.05f);
  EXPECT_EQ(gun.Type(), ItemType::Gun);
  EXPECT_EQ(With(709001, {}).Type(), ItemType::Arms);
  ItemSchema empty;
  EXPECT_TRUE(empty.IsCanShoot());  // -1: not counted
  empty.magazine = 0;
  EXPECT_FALSE(empty.IsCanShoot());
  EXPECT_EQ(ErrorOf([] {
              With(808001, {{555, 1}}).ToBufferValue();
            }),
            "Can not find item, tableName = ItemAttributeTableData, itemAttributeId = 555");
}

TEST_F(Item, TheTierRollScalesACopyOfTheRow) {
  const ItemTableData& row = TableManager::item().Find(808001);
  ItemSchema a = With(808001, {{1, 8}});
  a.UpdateItem(row, ShopType::High);  // level 3
  // hiItemLv 3 gives 8 * 3, 30 * 3 and 1.5 * 3. The line set beforehand is replaced, not added to,
  // and itemLv stays 1.
  EXPECT_EQ(Lines(a), (std::vector<std::pair<int64_t, float>>{{1, 24}, {2, 90}, {4, 4.5f}}));
  EXPECT_EQ(a.itemLv, 1);
  ItemSchema b;
  b.UpdateItem(row, ShopType::High);
  // Had the first roll written to the row, this one would start from 24 and give 72.
  EXPECT_EQ(Lines(b), Lines(a));  // the row is unchanged by the first roll
  EXPECT_EQ(row.itemAttributeIValues, (std::vector<float>{8, 30, 1.5f}));
  b.UpdateItem(row, ShopType::None);
  EXPECT_EQ(Lines(b), (std::vector<std::pair<int64_t, float>>{{1, 8}, {2, 30}, {4, 1.5f}}));
}

TEST_F(Item, MergingAddsLevelsAndLines) {
  ItemSchema a = With(608001, {{1, 5}, {2, 10}});
  a.AddItem(With(808001, {{1, 3}, {3, 0.5f}}));
  // Level 1 + 1 gives 2; id 1 becomes 5 + 3, id 3 is appended, and the target keeps its own
  // itemId.
  EXPECT_EQ(a.itemLv, 2);
  EXPECT_EQ(a.itemId, 608001);
  EXPECT_EQ(Lines(a), (std::vector<std::pair<int64_t, float>>{{1, 8}, {2, 10}, {3, 0.5f}}));

  // More than 10 distinct ids before the step: new ids stop being taken; equal ids still add up.
  std::vector<std::pair<int64_t, float>> eleven;
  for (int64_t id = 1; id <= 11; ++id) eleven.emplace_back(id, 1);
  ItemSchema full = With(608001, eleven);
  // Id 3 is raised from 1 to 3. The new id 20 then ends the merge, so id 4 behind it keeps 1: the
  // order of the incoming lines matters.
  full.AddItem(With(608001, {{3, 2}, {20, 1}, {4, 2}}));
  EXPECT_EQ(full.attributeList.size(), 11u);
  EXPECT_FLOAT_EQ(full.attributeList[2].value, 3);
  EXPECT_FLOAT_EQ(full.attributeList[3].value, 1);  // after the stop
  // Exactly 10: new lines are appended, past the card's ten.
  eleven.pop_back();
  ItemSchema ten = With(608001, eleven);
  // The count of 10 is taken before the first line is appended; a check repeated per line would
  // let 20 in and refuse 21.
  ten.AddItem(With(608001, {{20, 1}, {21, 1}}));
  EXPECT_EQ(ten.attributeList.size(), 12u);

  // An id twice in the target leaves no single line to add to. The check has to run before the
  // level goes up, or a failed merge would leave level 2 behind.
  ItemSchema repeated = With(608001, {{1, 5}, {1, 6}});
  EXPECT_EQ(ErrorOf([&] {
              repeated.AddItem(With(608001, {{1, 1}}));
            }),
            "ItemSchema::AddItem() attribute ids repeat, itemUid = 0, itemAttributeId = 1");
  EXPECT_EQ(repeated.itemLv, 1);  // unchanged
}

TEST_F(Item, NamesAndCards) {
  EXPECT_EQ(ItemSchema().ItemName(), "空手");
  EXPECT_EQ(With(608001, {}, 3).ItemName(), "Field Knife Lv3");
  EXPECT_EQ(With(123456, {}).ItemName(), "undefined, itemId = 123456");
  EXPECT_EQ(With(123456, {}).ToString(), "undefined, itemId = 123456");

  // Three lines (one negative, one without a language text) and seven grey ones.
  const ItemSchema knife = With(608001, {{1, 4}, {9, 1.2f}, {7, -5}}, 2);
  std::string card =
      "<color=#FFFFFFFF>Field Knife  Lv2  </color>\r\n"
      "<color=#FF0000FF>Attack +4</color>\r\n"
      "<color=#00FF00FF>Speed +1.2</color>\r\n"
      "<color=#00FF00FF>attribute_7 -5</color>\r\n";
  // The card is filled up to ten lines, here 3 + 7, and the last one has no line break.
  for (int i = 0; i < 7; ++i) card += kGrey + (i < 6 ? "\r\n" : "");
  EXPECT_EQ(knife.ToString(), card);

  // A skill attribute in yellow; an id without an attribute row is named "undefined".
  const ItemSchema helmet = With(101001, {{8, 2}, {100, 1}, {999, 1}});
  card =
      "<color=#FFFFFFFF>Helmet  Lv1  $1</color>\r\n"
      "<color=#00FF00FF>Defence +2</color>\r\n"
      "<color=#FFEB04FF>Twin Shot +1</color>\r\n"
      "<color=#FFEB04FF>undefined +1</color>\r\n";
  for (int i = 0; i < 7; ++i) card += kGrey + (i < 6 ? "\r\n" : "");
  // The shop card adds the price: $1 is the moneyBuy of 101001.
  EXPECT_EQ(helmet.ToString(true, -1), card);

  // The ammunition shows the stock given, except in the shop (with its price).
  const ItemSchema rounds = With(709001, {{2, 50}});
  EXPECT_NE(rounds.ToString(false, 120).find("Magazine +120<"), std::string::npos);
  EXPECT_NE(rounds.ToString(true, 120).find("Magazine +50<"), std::string::npos);

  std::vector<std::pair<int64_t, float>> ten;
  for (int64_t id = 1; id <= 10; ++id) ten.emplace_back(id, 1);
  EXPECT_EQ(With(608001, ten).ToString().find("808080FF"), std::string::npos);  // no grey lines at ten
}

TEST_F(Item, AddingFromTheTable) {
  int raised = 0;
  ItemService::updateItemsEvent().Add([&](const ItemService::Records&) { ++raised; });
  const auto gun = ItemService::Add(808001, true);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(gun->itemUid, 2);
  EXPECT_EQ(gun->magazine, 30);
  EXPECT_TRUE(gun->isFighting);
  EXPECT_EQ(Lines(*gun), (std::vector<std::pair<int64_t, float>>{{1, 8}, {2, 30}, {4, 1.5f}}));
  // The key carries the uid. The whole text is compared, so renaming, adding or reordering a
  // stored field fails here.
  EXPECT_EQ(
      store().Get("ItemSchema:2"),
      R"({"itemId":808001,"itemCount":0,"itemUid":2,"itemLv":1,"isFighting":true,"isEquip":false,"magazine":30,)"
      R"("attributeList":[{"itemAttributeId":1,"value":8,"skillType":0},{"itemAttributeId":2,"value":30,"skillType":0},)"
      R"({"itemAttributeId":4,"value":1.5,"skillType":0}]})");
  EXPECT_EQ(ItemService::Add(608001, false)->magazine, 0);  // no magazine line

  // Both overloads are tried, chosen by the type of the second argument. The snapshot shows that a
  // failed add leaves no record or other key behind, and the count of 2 below that it raises no
  // event.
  const auto before = Snapshot();
  EXPECT_EQ(ErrorOf([] { ItemService::Add(123, false); }), "Can not find table item, itemId = 123");
  EXPECT_EQ(ErrorOf([] { ItemService::Add(123, 5); }), "Can not find table item, itemId = 123");
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(raised, 2);
}

TEST_F(Item, RoundsGoIntoOneStock) {
  int raised = 0;
  ItemService::updateItemsEvent().Add([&](const ItemService::Records&) { ++raised; });
  const auto first = ItemService::Add(709001, 50);
  EXPECT_EQ(first->magazine, 50);
  const auto again = ItemService::Add(709001, 25);
  // The second add returns the same record and not a new one: 50 + 25 = 75 under one uid.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->magazine, 75);
  EXPECT_EQ(ItemService::Count(), 1);
  EXPECT_EQ(raised, 2);
  // The restart drops the records in memory, so the 75 has to come from the store.
  Restart();
  EXPECT_EQ(ItemService::FindByItemId(709001)->magazine, 75);
}

TEST_F(Item, FightDropsBecomeInventoryAtTheEnd) {
  ItemService::Add(608001, false);
  const auto a = ItemService::Add(808001, true);
  const auto b = ItemService::Add(101001, true);
  EXPECT_EQ(ItemService::GetFightingItems(), (ItemService::Records{a, b}));
  EXPECT_EQ(ItemService::ExitFighting(), (ItemService::Records{a, b}));
  EXPECT_TRUE(ItemService::GetFightingItems().empty());
  Restart();
  // The old record is used for its uid alone; the lookup reads the state saved by ExitFighting.
  EXPECT_FALSE(ItemService::Find(a->itemUid)->isFighting);

  const auto updated = ItemService::Update(b->itemUid, {ItemAttribute{1, 9, SkillType::NULL_}});
  EXPECT_EQ(Lines(*ItemService::Find(b->itemUid)), (std::vector<std::pair<int64_t, float>>{{1, 9}}));
  EXPECT_EQ(ErrorOf([] { ItemService::Update(999, std::vector<ItemAttribute>{}); }),
            "Can not find item, tableName = ItemSchema, itemUid = 999");
  (void)updated;
}
