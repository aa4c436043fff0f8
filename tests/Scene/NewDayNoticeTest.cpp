// The new day's notice as the player meets it: once at the first start of a
// day, once on the first look after midnight while the game runs (with the
// day's quests and offers drawn), never in a walk, never on the first start.
#include <chrono>
#include <string>

#include "Engine/Core/Clock.h"
#include "GameSceneFixture.h"
#include "Tolvane/Common/NewDayNotice.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Shop/ShopService.h"
#include "Vexlo/Helper/VxTimeHelper.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

using namespace Tolvane;
using namespace std::chrono_literals;

namespace {

class NewDay : public GameSceneFixture::GameScreens {
 protected:
  NewDay() : GameScreens(false) {
    Engine::Clock::SetLocalOffset(0s);
    Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 15, 12, 0, 0));
    PlayerService::EditName("Ayla");
    Build();
  }
  bool NoticeShown() {
    return Host().IsShown("Panels/MessagePanel") &&
           Host().PlainTextOf("Panels/MessagePanel/Box/txtContent") == Text("ui_new_day");
  }
  static int64_t Today() { return Vexlo::VxTimeHelper::ToNumberDate(Vexlo::DateTime::UtcNow()); }
};

}  // namespace

TEST_F(NewDay, TheFirstStartOfANewDaySaysSoOnceAndTheVeryFirstStartSaysNothing) {
  EXPECT_FALSE(NoticeShown());  // a new game: everything is new
  Restart();
  EXPECT_FALSE(NoticeShown());  // the same day
  Engine::Clock::Advance(24h);
  Restart();
  ASSERT_TRUE(NoticeShown());
  EXPECT_EQ(Host().PlainTextOf("Panels/MessagePanel/Box/txtTitle"), Text("ui_new_day_title"));
  Host().Click("Panels/MessagePanel/Box/btnOK");
  Host().StepSeconds(2);
  EXPECT_FALSE(NoticeShown());
  Restart();
  EXPECT_FALSE(NoticeShown());  // told once that day
}

TEST_F(NewDay, MidnightWhileRunningDrawsTheDayAndSaysSoButNotDuringAWalk) {
  const int64_t before = Today();
  ASSERT_EQ(ShopService::shopLocal().dayNumRefresh, before);
  const auto daily = QuestService::GetLoopArray(RunType::DayLoop);
  ASSERT_FALSE(daily.empty());
  // Past midnight while a walk runs: nothing until the walk is over.
  Host().Click("LobbyPage/buttonStart");
  Host().Click("MapPage/btnStart");
  ASSERT_EQ(Vexlo::VxPage::PageNameCurrent(), "FightingPage");
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 16, 0, 0, 1));
  Host().StepSeconds(2);
  EXPECT_FALSE(NoticeShown());
  Host().Click("FightingPage/buttonExit");
  Host().Click("Panels/WalkResultPanel/Box/btnOK");
  Host().StepSeconds(2);
  ASSERT_TRUE(NoticeShown());
  // What it says is there: the day's offers and quests are drawn.
  EXPECT_EQ(ShopService::shopLocal().dayNumRefresh, Today());
  for (const auto& quest : QuestService::GetLoopArray(RunType::DayLoop)) EXPECT_EQ(quest->dateId, Today());
  Host().Click("Panels/MessagePanel/Box/btnOK");
  Host().StepSeconds(3);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(NewDay, AStoredDayThatCannotBeReadSaysNothingAndIsMendedToToday) {
  TestSupport::store().Set(NewDayNotice::KEY, "[broken");
  Engine::Clock::Advance(24h);
  Restart();
  EXPECT_FALSE(NoticeShown());
  EXPECT_FALSE(NewDayNotice::CheckNewDay());
  Engine::Clock::Advance(24h);
  EXPECT_TRUE(NewDayNotice::CheckNewDay());
}
