// The shared reward panel: what it shows for a reward of many kinds, and the
// count of what does not fit.
#include <string>

#include "GameSceneFixture.h"
#include "Tolvane/Common/RewardPanel.h"
#include "Tolvane/Table/TableManager.h"

using namespace Tolvane;

namespace {
constexpr const char* kTiles = "Panels/RewardPanel/Box/tiles/";
class RewardScreen : public GameSceneFixture::GameScreens {
 protected:
  std::string Amount(int i) {
    return Host().PlainTextOf(std::string(kTiles) + "tile" + std::to_string(i) + "/txtAmount");
  }
  bool TileShown(int i) { return Host().IsShown(std::string(kTiles) + "tile" + std::to_string(i)); }
};
}  // namespace

TEST_F(RewardScreen, MoneyDiamondsAndItemsInOrderAndTheRestCounted) {
  const auto& rows = TableManager::item().ToArray();
  ASSERT_GE(rows.size(), 3u);
  Reward reward;
  reward.money = 300;
  reward.diamonds = 20;
  reward.itemIds = {rows[0].itemId, rows[1].itemId, rows[2].itemId};
  reward.note = "note";
  RewardPanel::Show(reward);
  Host().Step();
  ASSERT_TRUE(Host().IsShown("Panels/RewardPanel/Box"));
  EXPECT_EQ(Host().PlainTextOf("Panels/RewardPanel/Box/txtContent"), "note");
  // Five things, four places: three tiles and "+2".
  EXPECT_EQ(Amount(0), "+300");
  EXPECT_EQ(Amount(1), "+20");
  EXPECT_EQ(Amount(2), rows[0].Name());
  EXPECT_FALSE(TileShown(3));
  EXPECT_EQ(Host().PlainTextOf(std::string(kTiles) + "more/txtMore"), "+2");
  // Any tap dismisses it; the next reward shows only its own tiles.
  Host().ClickAt({540, 60});  // above the box, on the dimmed screen
  EXPECT_FALSE(Host().IsShown("Panels/RewardPanel/Box"));
  Reward one;
  one.diamonds = 700;
  RewardPanel::Show(one);
  Host().Step();
  EXPECT_EQ(Amount(0), "+700");
  EXPECT_FALSE(TileShown(1));
  EXPECT_FALSE(Host().IsShown(std::string(kTiles) + "more"));
}
