// The gear list's orders and slot filter against a table of cases, and the
// stored choice: kept across a restart, and an unreadable or unknown one
// read as the default with a warning.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Store/Store.h"
#include "Tolvane/Equip/GearOrder.h"

using namespace Tolvane;

namespace {

// uid, item id, level, with a glyph line
struct Piece {
  int64_t uid;
  int64_t itemId;
  int32_t level;
  bool glyph;
};

// A small pack: helm map 1 Lv3, rifle map 2 Lv5, boots map 8 Lv1, Wayguild helm
// with a glyph Lv2, blade map 1 Lv5, mask map 8 with a glyph Lv1.
const Piece kPack[] = {{1, 111001, 3, false}, {2, 812001, 5, false}, {3, 518001, 1, false},
                       {4, 121001, 2, true},  {5, 611001, 5, false}, {6, 218001, 1, true}};

std::vector<ItemPtr> Pack() {
  std::vector<ItemPtr> out;
  for (const Piece& p : kPack) {
    auto item = std::make_shared<ItemSchema>();
    item->itemUid = p.uid;
    item->itemId = p.itemId;
    item->itemLv = p.level;
    item->attributeList.push_back({.itemAttributeId = 1, .value = 5});
    if (p.glyph) item->attributeList.push_back({.itemAttributeId = 10, .value = 1});
    out.push_back(item);
  }
  return out;
}

std::vector<int64_t> Uids(const std::vector<ItemPtr>& items) {
  std::vector<int64_t> out;
  for (const auto& i : items) out.push_back(i->itemUid);
  return out;
}

struct OrderCase {
  const char* name;
  GearOrderSchema choice;
  std::vector<int64_t> uids;
};

class GearOrderCases : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GearOrderCases, OrdersAndFilters) {
  EXPECT_EQ(Uids(GearOrder::Apply(Pack(), GetParam().choice)), GetParam().uids);
}

INSTANTIATE_TEST_SUITE_P(Cases, GearOrderCases,
                         ::testing::Values(
                             // Equal levels keep the store's order (2 before 5, 3 before 6).
                             OrderCase{"LevelHighestFirst", {0, 0}, {2, 5, 1, 4, 3, 6}},
                             OrderCase{"SlotHeadFirstThenLevel", {1, 0}, {1, 4, 6, 3, 5, 2}},
                             // Rare first; then the Wayguild above map 8 above map 1; then level.
                             OrderCase{"RarityThenMaterialThenLevel", {2, 0}, {4, 6, 3, 2, 5, 1}},
                             OrderCase{"NewestFirst", {3, 0}, {6, 5, 4, 3, 2, 1}},
                             OrderCase{"OneSlotByLevel", {0, 1}, {1, 4}}, OrderCase{"OneSlotNewest", {3, 1}, {4, 1}},
                             OrderCase{"ASlotWithNothing", {0, 9}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GearOrder, TheChoiceIsStoredAndSurvivesARestart) {
  Engine::Runtime::Restart();
  Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  EXPECT_EQ(GearOrder::Current().sort, 0);
  EXPECT_EQ(GearOrder::Current().slot, 0);
  GearOrder::NextSort();
  GearOrder::NextSort();
  // Every slot, then Head, ... Launcher, then every slot again.
  std::vector<int32_t> slots;
  for (int i = 0; i < 9; ++i) slots.push_back(GearOrder::NextSlot().slot);
  EXPECT_EQ(slots, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 0}));
  GearOrder::NextSlot();
  EXPECT_FALSE(GearOrder::Set({7, 0}));
  EXPECT_FALSE(GearOrder::Set({0, 7}));  // the ammunition is no slot of the list
  Engine::Runtime::Restart();
  EXPECT_EQ(GearOrder::Current().sort, 2);
  EXPECT_EQ(GearOrder::Current().slot, 1);
  EXPECT_EQ(Engine::Store::Current().Get("GearOrderSchema"), R"({"sort":2,"slot":1})");
}

TEST(GearOrder, AnUnreadableOrUnknownStoredChoiceIsLoggedAndReadAsByLevel) {
  for (const char* stored : {"{not json", R"({"sort":9,"slot":0})", R"({"sort":1,"slot":7})"}) {
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
    Engine::Store::Current().Set("GearOrderSchema", stored);
    Engine::LogCapture log;
    EXPECT_EQ(GearOrder::Current().sort, 0) << stored;
    EXPECT_EQ(GearOrder::Current().slot, 0) << stored;
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u) << stored;
    EXPECT_EQ(Engine::Store::Current().Get("GearOrderSchema"), stored);  // left as it was
  }
  Engine::Runtime::Restart();
}

}  // namespace
