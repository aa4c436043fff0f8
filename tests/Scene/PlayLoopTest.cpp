// The whole play loop through the host on the real data and a seeded game:
// from an empty save to a named character in the lobby, onto the map, a
// 10 km walk watched to its end message, back to the lobby; then the save is
// read afresh and must hold what the walk paid, once.
#include <algorithm>
#include <map>
#include <set>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Key.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "WalkScreensFixture.h"

using namespace Tolvane;

namespace {

// What the service paid out during the walk, as its notifications said.
struct Payout {
  int32_t kills = 0;
  int64_t exp = 0;
  std::set<int64_t> foundUids;
  std::vector<FightingEndType> ends;
  void Listen() {
    FightingService::deadEnemyEvent().Add([this](const std::string&, int32_t exp, int32_t) {
      ++kills;
      this->exp += exp;
    });
    FightingService::updateItemsEvent().Add([this](const FightingService::ItemList& items) {
      for (const auto& item : items) foundUids.insert(item->itemUid);
    });
    FightingService::endFightingEvent().Add([this](FightingEndType t) { ends.push_back(t); });
  }
};

class PlayLoop : public WalkScreens::Screens {};

}  // namespace

TEST_F(PlayLoop, FromAnEmptySaveThroughATenKilometreWalkBackToTheLobby) {
  ASSERT_TRUE(TestSupport::store().Keys().empty());
  Build(false);
  // The first start names the character.
  ASSERT_TRUE(host.IsShown("LoginPage/btnLogin"));
  host.Type("LoginPage/inName", "Ayla");
  host.Click("LoginPage/btnLogin");
  ASSERT_EQ(Shown(), "LobbyPage");
  const int64_t careerId = CareerService::CareerUseId();
  const int32_t expBefore = CareerService::CareerNow()->exp;
  const int itemsBefore = ItemService::Count();
  Payout paid;
  paid.Listen();

  host.Click("LobbyPage/buttonStart");
  ASSERT_EQ(Shown(), "MapPage");
  SetDistance(10);
  host.Click("MapPage/btnStart");
  ASSERT_EQ(Shown(), "FightingPage");
  ASSERT_TRUE(WatchToEnd());
  ASSERT_EQ(paid.ends.size(), 1u);
  const FightingEndType end = paid.ends[0];
  EXPECT_EQ(host.PlainTextOf("Panels/WalkResultPanel/Box/txtContent"), FightingLogText::EndText(end));
  EXPECT_EQ(paid.kills, end == FightingEndType::EndMapLavel ? 10 : FightingService::kmNow() - 1);
  host.Click("Panels/WalkResultPanel/Box/btnOK");
  ASSERT_EQ(Shown(), "LobbyPage");
  host.StepSeconds(1);  // nothing more is paid in the lobby
  struct {
    std::string user, money, crystal, exp;
  } topBar{host.TextOf("LobbyPage/TopBar/textUser"), host.TextOf("LobbyPage/TopBar/textMoney"),
           host.TextOf("LobbyPage/TopBar/textCrystal"), host.TextOf("LobbyPage/TopBar/textExp")};
  // The back key in the lobby does not lead into the finished walk.
  host.PressKey(Engine::Key::Escape);
  EXPECT_EQ(Shown(), "LobbyPage");
  EXPECT_TRUE(FightingService::isEndFighting());

  // The save, read as a new start of the program reads it.
  Engine::Runtime::Restart();
  const auto career =
      CareerService::careerSet().Find([careerId](const CareerSchema& c) { return c.careerId == careerId; });
  ASSERT_TRUE(career);
  EXPECT_EQ(career->exp, expBefore + paid.exp);
  EXPECT_EQ(ItemService::Count(), itemsBefore + static_cast<int>(paid.foundUids.size()));
  for (int64_t uid : paid.foundUids) {
    const auto item = ItemService::Find(uid);
    ASSERT_TRUE(item) << uid;
    EXPECT_FALSE(item->isFighting) << uid;
  }
  for (const auto& quest : QuestService::FindAll(QuestType::CountEnemyKill, 0))
    EXPECT_EQ(quest->costNumber, std::min(paid.kills, quest->CompletedNumber()));
  EXPECT_EQ(PlayerService::player().name, "Ayla");
  // The lobby's top bar shows what is stored.
  EXPECT_EQ(topBar.user, PlayerService::player().name);
  EXPECT_EQ(topBar.money, std::to_string(PlayerService::GetMoney()));
  EXPECT_EQ(topBar.crystal, std::to_string(PlayerService::GetCoin()));
  EXPECT_EQ(topBar.exp, std::to_string(career->exp));
}

TEST_F(PlayLoop, LeavingWithTheExitButtonSaysSoAndKeepsTheFinds) {
  Build();
  Payout paid;
  paid.Listen();
  StartWalk(30);
  for (int i = 0; i < 240 && paid.foundUids.empty(); ++i) host.StepSeconds(0.5);
  ASSERT_FALSE(paid.foundUids.empty());
  ASSERT_TRUE(paid.ends.empty());
  host.Click("FightingPage/buttonExit");
  ASSERT_EQ(paid.ends, std::vector<FightingEndType>{FightingEndType::BackFighting});
  const std::string message = host.PlainTextOf("Panels/WalkResultPanel/Box/txtContent");
  EXPECT_NE(message.find(Vexlo::VxLanguageManager::GetLanguageText("fighting_end_leave")), std::string::npos);
  host.Click("Panels/WalkResultPanel/Box/btnOK");
  EXPECT_EQ(Shown(), "LobbyPage");
  Engine::Runtime::Restart();
  for (int64_t uid : paid.foundUids) {
    const auto item = ItemService::Find(uid);
    ASSERT_TRUE(item) << uid;
    EXPECT_FALSE(item->isFighting);
  }
}

TEST_F(PlayLoop, AWholeMapOpensTheNextOneOnTheMapPage) {
  // A character strong enough to walk all of map 1 at once.
  Tolvane::PlayerService::EditName("Ayla");
  PlayerSchema& player = PlayerService::player();
  player.hpMax = 1000000;
  player.physicsAtk = 100000;
  PlayerService::Save();
  BattleSpeed::SetSpeed(4);
  Build(false);
  Payout paid;
  paid.Listen();
  StartWalk(100);
  ASSERT_TRUE(WatchToEnd());
  ASSERT_EQ(paid.ends, std::vector<FightingEndType>{FightingEndType::EndMapLavel});
  EXPECT_EQ(paid.kills, 100);
  EXPECT_EQ(MapService::GetUnlockMapIds().size(), 2u);
  host.Click("Panels/WalkResultPanel/Box/btnOK");
  ASSERT_EQ(Shown(), "LobbyPage");

  host.Click("LobbyPage/buttonStart");
  EXPECT_EQ(host.ImageOf("MapPage/slot3/imgMap").GetSprite().Path(), "Sprites/Map/2");
  host.Click("MapPage/btnRight");
  EXPECT_EQ(MapService::MapId(), 2);
  SetDistance(10);
  host.Click("MapPage/btnStart");
  ASSERT_EQ(Shown(), "FightingPage");
  const MapTableData& map2 = TableManager::map().Find(2);
  const std::vector<int64_t> first = Vexlo::VxHelper::FromJson<std::vector<int64_t>>(map2.enemyIds01).value();
  EXPECT_NE(std::find(first.begin(), first.end(), FightingService::GetEnemyInfo().enemyId), first.end());
}
