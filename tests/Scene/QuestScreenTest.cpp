// The quest page played through the test host: the daily tab first, the
// receive button's states, a reward received once, the reward line, and a
// tab without quests; checked against the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Engine/Core/BuildInfo.h"
#include "Engine/UI/NumberFormats.h"
#include "GameSceneFixture.h"
#include "TestSupport.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/RewardPanel.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestScreen.h"
#include "Tolvane/Quest/QuestService.h"

using namespace Tolvane;
using GameSceneFixture::GameScreens;

namespace {
// Plays the quest page against QuestService, which supplies the expected quests, and PlayerService
// and ItemService, which show what a reward paid. Open names the player, restarts and enters the
// page from the lobby; after that, row i on screen stands for entry i of GetLoopArray for the
// shown tab. Tests change progress through the service and then click a row to have the page show
// it. A restart rebuilds the scene and reloads the tables, so widgets are looked up again
// afterwards and table rows needed later are copied.
class Quests : public GameScreens {
 protected:
  void Open() {
    PlayerService::EditName("Ayla");
    Restart();
    Host().Click("LobbyPage/buttonQuest");
    // A failed ASSERT here leaves Open but not the test that called it, so the test's later checks
    // may fail as well.
    ASSERT_TRUE(Host().IsShown("QuestPage/questMenu"));
  }
  QuestPage& Page() { return Host().Get<QuestPage>("QuestPage"); }
  static std::string Row(int i) { return "QuestPage/questMenu/Quest" + std::to_string(i); }
};
}  // namespace

TEST_F(Quests, TheDailyTabOpensWithItsFirstQuestSelected) {
  Open();
  const auto daily = QuestService::GetLoopArray(RunType::DayLoop);
  ASSERT_FALSE(daily.empty());
  EXPECT_EQ(Page().Shown(), RunType::DayLoop);
  EXPECT_EQ(Page().questTemp, daily.front());
  EXPECT_TRUE(Host().Find(Row(0)).GetComponent<Vexlo::VxToggleBase>()->IsOn());
  EXPECT_EQ(Host().ImageOf("QuestPage/questTitle").GetSprite().Path(), "Sprites/UI/quest_title_day");
  EXPECT_EQ(Host().TextOf(Row(0) + "/txtName"), daily.front()->Row().Name());
  Host().Click("QuestPage/btnWeek");
  EXPECT_EQ(Page().Shown(), RunType::WeekLoop);
  EXPECT_EQ(Page().questTemp, QuestService::GetLoopArray(RunType::WeekLoop).front());
  EXPECT_EQ(Host().ImageOf("QuestPage/questTitle").GetSprite().Path(), "Sprites/UI/quest_title_week");
}

TEST_F(Quests, RowsGrowWithTheTextSizeAndTheirNamesWithThem) {
  Open();
  const float plain = Host().Find(Row(0)).rectTransform()->Size().y;
  // Taken before the text grows, to prove below that the enlarged rows do not push or stretch the
  // button outside the list.
  const Engine::Rect button = Host().Find("QuestPage/btnReceive").rectTransform()->WorldRect();
  // The size is a percentage: 150 makes a row 1.5 times as high, and 100 further down must give
  // exactly the first height again.
  ViewSettings::SetTextSize(150);
  Host().Step(2);
  EXPECT_FLOAT_EQ(Host().Find(Row(0)).rectTransform()->Size().y, plain * 1.5f);
  EXPECT_FLOAT_EQ(Host().Find(Row(0) + "/txtName").rectTransform()->Size().y, plain * 1.5f);
  // The rows stack without overlapping, and the page around them stays.
  const Engine::Rect first = Host().Find(Row(0)).rectTransform()->WorldRect();
  const Engine::Rect second = Host().Find(Row(1)).rectTransform()->WorldRect();
  // y grows upwards here, so the top edge of the second row (y + height) must not lie above the
  // bottom edge of the first. Half a unit is allowed for rounding.
  EXPECT_LE(second.y + second.height, first.y + 0.5f);
  EXPECT_EQ(Host().Find("QuestPage/btnReceive").rectTransform()->WorldRect(), button);
  ViewSettings::SetTextSize(100);
  Host().Step(2);
  EXPECT_FLOAT_EQ(Host().Find(Row(0)).rectTransform()->Size().y, plain);
}

TEST_F(Quests, TheRewardLineShowsMoneyOnlyWhenThereIsSome) {
  Open();
  for (RunType tab : {RunType::DayLoop, RunType::WeekLoop}) {
    // The other tab is clicked first, so the wanted one is entered by a real change even when it
    // is already open, as the daily tab is at the start.
    Host().Click(tab == RunType::DayLoop ? "QuestPage/btnWeek" : "QuestPage/btnDay");
    Host().Click(tab == RunType::DayLoop ? "QuestPage/btnDay" : "QuestPage/btnWeek");
    const auto quests = QuestService::GetLoopArray(tab);
    for (size_t i = 0; i < quests.size(); ++i) {
      Host().Click(Row(static_cast<int>(i)));
      const std::string text = Host().TextOf("QuestPage/Content/txtContent");
      const QuestTableData& row = quests[i]->Row();
      // Compares two truth values, so it fails both when money is missing from the line and when a
      // quest without money shows a dollar sign.
      EXPECT_EQ(text.find(" $") != std::string::npos, row.money > 0) << text;
      if (row.money > 0) {
        // Grouped as the language writes large counts ("$180,000").
        EXPECT_NE(text.find(" $" + Engine::LocalInteger(row.money, Engine::SystemLanguage::English)), std::string::npos)
            << text;
      }
      EXPECT_NE(text.find(Vexlo::VxLanguageManager::GetLanguageText("message_quest_progress", quests[i]->costNumber,
                                                                    row.needNumber)),
                std::string::npos);
    }
  }
}

TEST_F(Quests, AQuestUnderwayHidesTheButtonAndACompleteOnePaysOnce) {
  Open();
  const auto daily = QuestService::GetLoopArray(RunType::DayLoop);
  ASSERT_GE(daily.size(), 2u);
  // Multiplying before dividing keeps small counts meaningful: a quest needing 5 gets 5 * 3 / 10 =
  // 1, while 3 / 10 taken first would be 0. The result stays below the full count, so the quest is
  // underway.
  QuestService::SetCostToArray({daily[1]}, daily[1]->CompletedNumber() * 3 / 10);
  const auto complete = daily[0];
  QuestService::SetCostToArray({complete}, complete->CompletedNumber());
  Host().Click(Row(1));
  EXPECT_FALSE(Host().IsShown("QuestPage/btnReceive"));

  // Row 0 was already selected when the page opened, before its progress was set. Coming back to
  // it from row 1 makes the page show the quest as complete.
  Host().Click(Row(0));
  ASSERT_TRUE(Host().IsShown("QuestPage/btnReceive"));
  EXPECT_TRUE(Host().Get<Engine::Button>("QuestPage/btnReceive").IsInteractable());
  EXPECT_EQ(Host().TextOf("QuestPage/btnReceive"), Text("message_gain"));
  const int32_t money = PlayerService::GetMoney();
  const int items = ItemService::Count();
  const QuestTableData row = complete->Row();  // a copy: a restart reloads the tables
  Host().Click("QuestPage/btnReceive");
  EXPECT_EQ(PlayerService::GetMoney(), money + row.money);
  // The count rises by one for each entry of itemIds, so an id listed twice counts twice.
  EXPECT_EQ(ItemService::Count(), items + static_cast<int>(row.itemIds.size()));
  // What arrived shows in the reward panel, with the sound of a payment: the
  // money first, then each item.
  ASSERT_TRUE(Host().IsShown("Panels/RewardPanel/Box"));
  const auto clips = Host().Audio().PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), AudioCtrl::SoundPath(SoundType::Pay)), clips.end());
  Reward paid;
  paid.money = row.money;
  paid.itemIds = row.itemIds;
  // Money takes one entry when there is any, and each item one more: money with two items makes
  // three, two items alone make two.
  ASSERT_EQ(RewardPanel::EntriesOf(paid).size(), (row.money > 0 ? 1u : 0u) + row.itemIds.size());
  if (row.money > 0) {
    // The tile writes the plain number, without the thousands separators of the reward line: 1500
    // is "+1500".
    EXPECT_EQ(Host().PlainTextOf("Panels/RewardPanel/Box/tiles/tile0/txtAmount"), "+" + std::to_string(row.money));
  }
  EXPECT_NE(Host().PlainTextOf("Panels/RewardPanel/Box/txtContent").find(row.Name()), std::string::npos);
  Host().Click("Panels/RewardPanel/Box/btnOK");
  EXPECT_FALSE(Host().IsShown("Panels/RewardPanel/Box"));
  EXPECT_TRUE(Host().IsShown("QuestPage/btnReceive"));
  // A received quest keeps its button visible but disabled, unlike a quest underway, whose button
  // is hidden.
  EXPECT_FALSE(Host().Get<Engine::Button>("QuestPage/btnReceive").IsInteractable());
  EXPECT_EQ(Host().TextOf("QuestPage/btnReceive"), Text("message_gained"));
  EXPECT_EQ(Host().TextOf(Row(0) + "/txtProgress"), Text("message_gained"));
  // A second press pays nothing, nor does asking the page again.
  Host().Click("QuestPage/btnReceive");
  // Calls the handler directly, past the disabled button, so the refusal to pay twice must hold in
  // the handler or below it and not just in the widget.
  Page().OnReceive();
  EXPECT_EQ(PlayerService::GetMoney(), money + row.money);
  Restart();
  EXPECT_EQ(PlayerService::GetMoney(), money + row.money);
  // Only the uid comes from the quest held since before the restart; its state is read from the
  // set as loaded again.
  EXPECT_EQ(QuestService::questSet().Find(complete->questUid)->state, QuestState::TurnedIn);
  Host().Click("LobbyPage/buttonQuest");
  EXPECT_EQ(Host().TextOf("QuestPage/btnReceive"), Text("message_gained"));
}

namespace {
// The real data with only daily quests in the quest table.
class QuestsWithoutWeekly : public GameScreens {
 protected:
  // The base class is told not to build yet, because the tables must be in place before the scene
  // reads them. The order of the two writes matters too: copying last would put the real quest
  // table back over the short one.
  QuestsWithoutWeekly() : GameScreens(false) {
    GameSceneFixture::CopyRealTables(data);
    data.Write("Json/QuestTableData", R"([{"questId":1,"runType":1,"questType":100,"needNumber":5,"money":10}])");
    Build();
  }
  // A member, so that the folder lasts for the whole test, including the restart that reads the
  // tables again.
  TestSupport::DataFolder data;
};
}  // namespace

TEST_F(QuestsWithoutWeekly, AnEmptyTabSaysSo) {
  PlayerService::EditName("Ayla");
  Restart();
  Host().Click("LobbyPage/buttonQuest");
  Host().Click("QuestPage/btnWeek");
  EXPECT_EQ(Host().TextOf("QuestPage/Content/txtContent"), Text("quest_empty"));
  EXPECT_FALSE(Host().IsShown("QuestPage/btnReceive"));
  // The menu must hold no rows at all: a daily row left over from the tab before would still be
  // counted here.
  EXPECT_EQ(Host().Get<QuestMenu>("QuestPage/questMenu").Count(), 0);
  // Going back shows that the empty tab did not break the page: the single daily quest is listed
  // again.
  Host().Click("QuestPage/btnDay");
  EXPECT_TRUE(Host().IsShown("QuestPage/questMenu/Quest0"));
}
