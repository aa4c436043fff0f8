/*
 * Checks a stored set of values and an item service that keeps its records in the same store. Both
 * write on each change, so a new set, or the service after a restart, finds the earlier contents.
 * The service numbers new items itself and raises an event with the current records after a
 * successful change, but none after a failed one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "TestSupport.h"
#include "Vexlo/Service/Item/VxItemService.h"
#include "Vexlo/Stageworks/LocalStore/VxHashSet.h"

using Vexlo::VxHashSet;

namespace {
struct ItemSchema : Vexlo::VxItemSchema {
  bool isNew = false;
};
// Naming the base brings its members into the JSON, ahead of isNew.
BOOST_DESCRIBE_STRUCT(ItemSchema, (Vexlo::VxItemSchema), (isNew))
using Items = Vexlo::VxItemService<ItemSchema>;
}  // namespace

TEST(VxHashSet, StoresUnderTheTypeNameAndReadsBack) {
  {
    VxHashSet<int64_t> maps;
    EXPECT_EQ(maps.tableName(), "Int64");
    maps.Add(1);
    EXPECT_EQ(TestSupport::store().Get("Int64"), R"({"dataAr":[1]})");
    // 1 is already present, so 3 and 2 are appended in the order given; adding 3 again changes
    // nothing.
    maps.Add(std::vector<int64_t>{3, 1, 2});
    maps.Add(3);
  }
  VxHashSet<int64_t> again;
  EXPECT_EQ(again.ToArray(), (std::vector<int64_t>{1, 3, 2}));
  EXPECT_EQ(again.GetIndex(1), 3);
  // An index outside the set gives 0 instead of an error, so 0 cannot be told from a stored zero.
  EXPECT_EQ(again.GetIndex(5), 0);
  EXPECT_EQ(again.GetIndex(-1), 0);
}

TEST(VxItemService, CreateGivesANewNumberAndRaisesTheEvent) {
  int raised = 0;
  size_t lastCount = 0;
  Items::updateItemsEvent().Add([&](const Items::Records& records) {
    ++raised;
    lastCount = records.size();
  });
  auto item = std::make_shared<ItemSchema>();
  item->itemId = 608001;
  // A number set by the caller is not kept: Create replaces 42 with its own.
  item->itemUid = 42;
  auto created = Items::Create(item);
  EXPECT_EQ(created->itemUid, 2);
  EXPECT_EQ(TestSupport::store().Get("ItemSchema:2"), R"({"itemId":608001,"itemCount":0,"itemUid":2,"isNew":false})");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(lastCount, 1u);
  EXPECT_EQ(Items::FindByItemId(608001), created);
  EXPECT_EQ(Items::FindByItemId(1), nullptr);
  Items::RemoveAt(int64_t{2});
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(Items::Count(), 0);
}

TEST(VxItemService, FindErrorsAndNoEventOnFailure) {
  int raised = 0;
  Items::updateItemsEvent().Add([&](const Items::Records&) { ++raised; });
  try {
    Items::Find(9);
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find item, tableName = ItemSchema, itemUid = 9");
  }
  EXPECT_THROW(Items::Update(0, std::make_shared<ItemSchema>()), Engine::Error);
  EXPECT_EQ(raised, 0);

  // Drops what is held in memory, so the next Find reads the store, where the list names 5 but no
  // record for it exists. That case has its own message, without the table name.
  Engine::Runtime::Restart();
  TestSupport::store().Set("ItemSchema", R"({"dataAr":["5"]})");
  try {
    Items::Find(5);
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find item, itemUid = 5");
  }
}

TEST(VxItemService, RecordsSurviveARestart) {
  auto item = std::make_shared<ItemSchema>();
  item->itemId = 101001;
  item->itemCount = 3;
  Items::Create(item);
  Engine::Runtime::Restart();
  ASSERT_EQ(Items::Count(), 1);
  EXPECT_EQ(Engine::Json::ToJson(*Items::Find(2)), Engine::Json::ToJson(*item));
  // Equal contents but a different object: pointers taken before a restart no longer refer to the
  // service's records.
  EXPECT_NE(Items::Find(2), item);  // loading builds new objects
}
