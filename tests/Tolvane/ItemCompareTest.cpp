// The comparison beside an item's card: each line's change from the worn
// item marked by an arrow and a sign, what only the worn item has on the grey
// lines, and as many lines as the card so that they stand side by side.
#include <gtest/gtest.h>

#include "Engine/UI/RichText.h"
#include "ProgressionFixture.h"
#include "Tolvane/Equip/ItemCompare.h"
#include "Tolvane/Table/TableManager.h"

using namespace Tolvane;
using ProgressionFixture::Game;

namespace {

ItemSchema Item(int64_t itemId, std::vector<ItemAttribute> lines) {
  ItemSchema item;
  item.itemId = itemId;
  item.attributeList = std::move(lines);
  return item;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    out.push_back(text.substr(start, at - start));
  out.push_back(text.substr(start));
  return out;
}

TEST(ItemCompare, ChangeTextsMarkTheDirectionByShapeAndSign) {
  const std::pair<float, const char*> cases[] = {
      {3, "\u25B2 +3"}, {-2.5f, "\u25BC -2.5"}, {0, "= 0"}, {0.0004f, "= 0"}, {0.05f - 0.03f, "\u25B2 +0.02"}};
  for (const auto& [change, text] : cases) EXPECT_EQ(ItemCompare::ChangeText(change), text) << change;
}

TEST(ItemCompare, ChangesFollowTheCardThenWhatOnlyTheWornItemHas) {
  const ItemSchema item = Item(808001, {{.itemAttributeId = 1, .value = 8}, {.itemAttributeId = 2, .value = 12}});
  const ItemSchema worn = Item(808002, {{.itemAttributeId = 3, .value = 0.5f},
                                        {.itemAttributeId = 1, .value = 10},
                                        {.itemAttributeId = 2, .value = 12}});
  const auto changes = ItemCompare::Changes(item, &worn);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].itemAttributeId, 1);
  EXPECT_FLOAT_EQ(changes[0].change, -2);
  EXPECT_FLOAT_EQ(changes[1].change, 0);
  EXPECT_EQ(changes[2].itemAttributeId, 3);
  EXPECT_TRUE(changes[2].wornOnly);
  EXPECT_FLOAT_EQ(changes[2].change, -0.5f);
  // Nothing worn: every line is a gain.
  const auto alone = ItemCompare::Changes(item, nullptr);
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_FLOAT_EQ(alone[1].change, 12);
}

class Compare : public Game {};

TEST_F(Compare, TheColumnHasTheCardsLinesSideBySide) {
  const ItemSchema item = Item(808001, {{.itemAttributeId = 1, .value = 8}, {.itemAttributeId = 2, .value = 12}});
  const ItemSchema worn = Item(808002, {{.itemAttributeId = 1, .value = 10}, {.itemAttributeId = 3, .value = 0.5f}});
  const auto card = Lines(item.ToString());
  const auto column = Lines(ItemCompare::Column(item, &worn));
  ASSERT_LE(column.size(), card.size());
  EXPECT_EQ(Engine::StripRichText(column[1]), "\u25BC -2");
  EXPECT_EQ(Engine::StripRichText(column[2]), "\u25B2 +12");
  // The worn-only line sits on the card's first grey "+" line.
  EXPECT_EQ(Engine::StripRichText(card[3]), "+");
  EXPECT_EQ(Engine::StripRichText(column[3]), "\u25BC " + TableManager::GetItemAttributeName(3) + " -0.5");
}

}  // namespace
