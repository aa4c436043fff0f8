// The badges as the player meets them: on the lobby's buttons and the quest
// tabs, appearing and clearing as quests finish and are claimed, skill points
// are spent, careers can be opened and new items are looked at; and their
// counts after a restart. Also the quest rows: finished first, claimable there.
#include <algorithm>
#include <climits>
#include <string>

#include "GameSceneFixture.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Common/BadgeService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Item/NewItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Shop/ShopService.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/TableManager.h"

using namespace Tolvane;

namespace {

class Badges : public GameSceneFixture::GameScreens {
 protected:
  // The count a badge shows: 0 when hidden, -1 for the dot alone.
  int Badge(const std::string& target) {
    const std::string mark = target + "/badge";
    if (!Host().IsShown(mark)) return 0;
    if (!Host().IsShown(mark + "/txtCount")) return -1;
    return std::stoi(Host().PlainTextOf(mark + "/txtCount"));
  }
  void Lobby() {
    for (int i = 0; i < 4 && Host().IsShown("QuestPage/btnBack"); ++i) Host().Click("QuestPage/btnBack");
    Host().Step();
  }
  static std::string QuestRow(int i) { return "QuestPage/questMenu/Quest" + std::to_string(i); }
  static void Finish(const QuestService::Ptr& quest) {
    QuestService::SetCostToArray({quest}, quest->CompletedNumber());
  }
};

}  // namespace

TEST_F(Badges, QuestsReadyCountOnTheLobbyAndTheirTabUntilClaimedAndAfterARestart) {
  RestartNamedAtLevel(1);
  EXPECT_EQ(Badge("LobbyPage/buttonQuest"), 0);
  const auto daily = QuestService::GetLoopArray(RunType::DayLoop);
  const auto weekly = QuestService::GetLoopArray(RunType::WeekLoop);
  ASSERT_GE(daily.size(), 3u);
  ASSERT_GE(weekly.size(), 1u);
  Finish(daily[2]);
  Finish(weekly[0]);
  Host().Click("LobbyPage/buttonQuest");
  EXPECT_EQ(Badge("QuestPage/btnDay"), 1);
  EXPECT_EQ(Badge("QuestPage/btnWeek"), 1);
  // The finished quest leads its tab and is claimed from its row.
  ASSERT_TRUE(Host().IsShown(QuestRow(0) + "/btnClaim"));
  EXPECT_FALSE(Host().IsShown(QuestRow(1) + "/btnClaim"));
  const int32_t money = PlayerService::GetMoney();
  const QuestTableData row = daily[2]->Row();
  Host().Click(QuestRow(0) + "/btnClaim");
  EXPECT_EQ(PlayerService::GetMoney(), money + row.money);
  EXPECT_EQ(QuestService::questSet().Find(daily[2]->questUid)->state, QuestState::TurnedIn);
  EXPECT_TRUE(Host().IsShown("Panels/RewardPanel/Box"));
  Host().Click("Panels/RewardPanel/Box/btnOK");
  EXPECT_FALSE(Host().IsShown(QuestRow(0) + "/btnClaim"));
  EXPECT_EQ(Badge("QuestPage/btnDay"), 0);
  EXPECT_EQ(Badge("QuestPage/btnWeek"), 1);
  Lobby();
  EXPECT_EQ(Badge("LobbyPage/buttonQuest"), 1);
  // The count is the save's: the same after a new start.
  Restart();
  EXPECT_EQ(Badge("LobbyPage/buttonQuest"), 1);
}

TEST_F(Badges, SkillPointsShowWhileTheyBuyALevelAndCareersWhileOneCanBeOpened) {
  const int64_t root = CareerService::NEW_CAREER_ID;
  RestartNamedAtLevel(static_cast<int>(TableManager::career().Find(root).lastCareerLv));
  ASSERT_EQ(CareerService::SkillPoints(), 10);
  EXPECT_EQ(Badge("LobbyPage/buttonSkill"), 10);
  ASSERT_TRUE(CareerService::IsUnlockCareer(CareerService::GetNextCareerList(root)[0]->careerId));
  const int32_t openable = BadgeService::CareersToOpen();
  EXPECT_GE(openable, 1);
  EXPECT_EQ(Badge("LobbyPage/buttonJob"), openable);

  // One level bought on the skill page: 10 points no longer open a career.
  Host().Click("LobbyPage/buttonSkill");
  Host().Click("SkillPage/skillMenu/Skill0/btnUpgrade");
  Host().Click("Panels/CheckPanel/Box/btnOK");
  const int32_t left = CareerService::SkillPoints();
  ASSERT_LT(left, 10);
  Host().Click("SkillPage/btnBack");
  Host().Step();
  EXPECT_EQ(Badge("LobbyPage/buttonJob"), 0);
  EXPECT_EQ(Badge("LobbyPage/buttonSkill"), BadgeService::SkillPointsToSpend());
  // Points that buy nothing show nothing.
  CareerService::SubSkillPoint(left);
  Host().Click("LobbyPage/buttonSkill");
  Host().Click("SkillPage/btnBack");
  Host().Step();
  EXPECT_EQ(Badge("LobbyPage/buttonSkill"), 0);
}

// The skill and career badges follow the points as they are spent and
// gained while the lobby stays open, no page opening between.
TEST_F(Badges, SkillAndCareerBadgesFollowThePointsWhileTheLobbyStaysOpen) {
  const int64_t root = CareerService::NEW_CAREER_ID;
  RestartNamedAtLevel(static_cast<int>(TableManager::career().Find(root).lastCareerLv));
  ASSERT_EQ(Badge("LobbyPage/buttonSkill"), 10);
  ASSERT_GE(Badge("LobbyPage/buttonJob"), 1);
  const auto skills = SkillService::GetCareerSkills(root);
  ASSERT_FALSE(skills.empty());

  // A level bought: 10 points no longer open a career; what is left shows while it buys a level.
  ASSERT_TRUE(SkillService::UpgradeSkill(root, skills[0]->skillId));
  Host().Step();
  EXPECT_EQ(Badge("LobbyPage/buttonJob"), 0);
  const int32_t left = CareerService::SkillPoints();
  ASSERT_LT(left, 10);
  EXPECT_EQ(Badge("LobbyPage/buttonSkill"), BadgeService::SkillPointsToSpend());
  // The rest spent: nothing left to buy.
  CareerService::SubSkillPoint(left);
  Host().Step();
  EXPECT_EQ(Badge("LobbyPage/buttonSkill"), 0);

  // Levels gained bring points back: the badge shows them once they buy a level.
  int32_t cheapest = INT32_MAX;
  for (const auto& skill : skills) cheapest = std::min(cheapest, TableManager::skill().Find(skill->skillId).skillPoint);
  while (CareerService::SkillPoints() < cheapest) {
    const auto career = CareerService::CareerNow();
    CareerService::AddExp(career->ExpNextLvUp() - career->exp);
  }
  Host().Step();
  EXPECT_EQ(Badge("LobbyPage/buttonSkill"), CareerService::SkillPoints());
}

TEST_F(Badges, ABoughtItemIsNewOnTheGearPageUntilLookedAtAndStaysSoOverARestart) {
  RestartNamedAtLevel(1);
  EXPECT_EQ(Badge("LobbyPage/buttonItem"), 0);  // the starting weapon is equipped at once
  PlayerService::UpdateMoney(100000000);        // more than any offer
  int64_t offer = 0;
  for (int64_t id : ShopService::GetItemIds(ShopType::Low))
    if (id != ShopService::ARMS_ITEM_ID) offer = id;
  ASSERT_NE(offer, 0);
  ItemSchema bought;
  bought.itemId = offer;
  ASSERT_TRUE(ShopService::BuyItem(bought, ShopType::Low));
  const auto item = ItemService::FindByItemId(offer);
  ASSERT_TRUE(item);
  EXPECT_TRUE(NewItemService::IsNew(item->itemUid));
  Host().Step();
  EXPECT_EQ(Badge("LobbyPage/buttonItem"), 1);

  Restart();
  EXPECT_EQ(Badge("LobbyPage/buttonItem"), 1);
  Host().Click("LobbyPage/buttonItem");
  const std::string tile = "EquipPage/ItemMenu/Viewport/Content/Item0";
  ASSERT_EQ(Host().Get<ItemMenuItem>(tile).data()->itemUid, item->itemUid);
  EXPECT_TRUE(Host().IsShown(tile + "/newMark"));
  Host().Click(tile);  // looked at
  EXPECT_FALSE(Host().IsShown(tile + "/newMark"));
  EXPECT_FALSE(NewItemService::IsNew(item->itemUid));
  Host().ClickAt(Host().CenterOf("EquipPage/btnBack"));  // the item's balloon goes first
  Host().Click("EquipPage/btnBack");
  Host().Step();
  EXPECT_EQ(Badge("LobbyPage/buttonItem"), 0);
  Restart();
  EXPECT_EQ(Badge("LobbyPage/buttonItem"), 0);
}

TEST_F(Badges, EquippingOrSellingClearsTheNewMarkAndABrokenStoredSetStartsEmpty) {
  RestartNamedAtLevel(1);
  const auto a = ItemService::Add(TableManager::item().ToArray()[0].itemId, false);
  const auto b = ItemService::Add(TableManager::item().ToArray()[1].itemId, false);
  EXPECT_EQ(NewItemService::Count(), 2);
  EquipService::Equip(a->itemUid);
  EXPECT_FALSE(NewItemService::IsNew(a->itemUid));
  EquipService::SellItems({b});
  EXPECT_EQ(NewItemService::Count(), 0);

  const auto c = ItemService::Add(TableManager::item().ToArray()[2].itemId, false);
  EXPECT_EQ(NewItemService::ItemUids(), std::vector<int64_t>{c->itemUid});
  TestSupport::store().Set(NewItemService::KEY, "{not json");
  Restart();
  EXPECT_EQ(NewItemService::Count(), 0);
  EXPECT_TRUE(ItemService::Find(c->itemUid));  // the inventory itself is untouched
}
