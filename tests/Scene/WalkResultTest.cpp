// The panel that closes a walk, as the player meets it: its figures against
// what the save held before and after the walk, the found items' icons, and
// the level-up moment during the fight.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Scene/Fight/LevelUpShow.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Fighting/WalkRecord.h"
#include "Tolvane/Fighting/WalkResultPanel.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "WalkScreensFixture.h"

using namespace Tolvane;
using Vexlo::VxLanguageManager;

namespace {

constexpr const char* kPanel = "Panels/WalkResultPanel/Box/";

class WalkResultScreen : public WalkScreens::Screens {
 protected:
  std::string Value(const std::string& line) { return host.PlainTextOf(std::string(kPanel) + line + "/txtValue"); }
  int IconsShown() {
    int shown = 0;
    for (int i = 0; i < 6; ++i) shown += host.IsShown(std::string(kPanel) + "items/item" + std::to_string(i)) ? 1 : 0;
    return shown;
  }
  struct Save {
    int32_t exp, points, money;
    int64_t level;
    int items;
  };
  static Save Read() {
    const auto career = CareerService::CareerNow();
    return {career->exp, CareerService::SkillPoints(), PlayerService::GetMoney(), career->CareerLv(),
            ItemService::Count()};
  }
};

}  // namespace

TEST_F(WalkResultScreen, AWalkWatchedToItsEndShowsWhatTheSaveGained) {
  Build();
  const Save before = Read();
  StartWalk(10);
  ASSERT_TRUE(WatchToEnd());
  ASSERT_TRUE(host.IsShown(std::string(kPanel) + "btnOK"));
  const Save after = Read();
  const Tolvane::WalkResult r = WalkRecord::Result();
  // The end message keeps its text; the figures follow it.
  EXPECT_EQ(host.PlainTextOf(std::string(kPanel) + "txtContent"), FightingLogText::EndText(r.endType));
  EXPECT_EQ(Value("lineExp"), "+" + std::to_string(after.exp - before.exp));
  EXPECT_EQ(Value("lineSkillPoints"), "+" + std::to_string(after.points - before.points));
  EXPECT_EQ(Value("lineMoney"), "+" + std::to_string(after.money - before.money));
  EXPECT_EQ(Value("lineLevel"),
            after.level > before.level
                ? VxLanguageManager::GetLanguageText("ui_result_level_up", before.level, after.level)
                : VxLanguageManager::GetLanguageText("ui_result_level", after.level));
  const int found = after.items - before.items;
  EXPECT_EQ(static_cast<int>(r.items.size()), found);
  EXPECT_EQ(IconsShown(), found <= 6 ? found : 5);
  // Every kilometre covered is an enemy defeated; a fall leaves the last one standing.
  const int32_t covered = r.endType == FightingEndType::EndMapLavel ? 10 : FightingService::kmNow() - 1;
  EXPECT_EQ(Value("lineKm"), FightingLogText::KmText(covered, 10));
  EXPECT_EQ(r.enemies + r.bosses, covered);
  EXPECT_EQ(r.bosses, covered == 10 ? 1 : 0);

  host.Click(std::string(kPanel) + "btnOK");
  EXPECT_EQ(Shown(), "LobbyPage");
  // The save holds what the panel said, read as a new start reads it.
  Engine::Runtime::Restart();
  EXPECT_EQ(Read().exp, after.exp);
  EXPECT_EQ(Read().items, after.items);
}

TEST_F(WalkResultScreen, LeavingAtOnceShowsNothingGainedAndNoItems) {
  Build();
  StartWalk(30);
  host.Click("FightingPage/buttonExit");
  EXPECT_EQ(Value("lineKm"), FightingLogText::KmText(0, 30));
  EXPECT_EQ(Value("lineEnemies"), "0");
  EXPECT_EQ(Value("lineExp"), "+0");
  EXPECT_EQ(Value("lineMoney"), "+0");
  EXPECT_EQ(IconsShown(), 0);
  EXPECT_TRUE(host.IsShown(std::string(kPanel) + "items/txtNone"));
  EXPECT_FALSE(host.IsShown(std::string(kPanel) + "items/txtMore"));
  // The next walk starts a new record: nothing of this one carries over.
  host.Click(std::string(kPanel) + "btnOK");
  StartWalk(5);
  EXPECT_EQ(WalkRecord::Result().kmChosen, 5);
  EXPECT_FALSE(WalkRecord::Result().ended);
}

TEST_F(WalkResultScreen, ItemsPastTheSlotsAreCountedAndBossesApart) {
  Build();
  StartWalk(30);
  host.Click("FightingPage/buttonExit");
  auto& panel = host.Get<Tolvane::WalkResultPanel>("Panels/WalkResultPanel");
  Tolvane::WalkResult r;
  r.kmChosen = 30;
  r.kmCovered = 20;
  r.enemies = 18;
  r.bosses = 2;
  for (int i = 0; i < 9; ++i) r.items.push_back(ItemService::ToArray().front());
  panel.ShowResult(r);
  host.Step();
  EXPECT_EQ(IconsShown(), 5);
  EXPECT_EQ(host.PlainTextOf(std::string(kPanel) + "items/txtMore"), "+4");
  EXPECT_FALSE(host.IsShown(std::string(kPanel) + "items/txtNone"));
  EXPECT_EQ(Value("lineEnemies"), VxLanguageManager::GetLanguageText("ui_result_enemies_boss", 18, 2));
  // Exactly as many items as slots: all shown, no "+N".
  r.items.resize(6);
  panel.ShowResult(r);
  host.Step();
  EXPECT_EQ(IconsShown(), 6);
  EXPECT_FALSE(host.IsShown(std::string(kPanel) + "items/txtMore"));
}

TEST_F(WalkResultScreen, ALevelGainedInTheFightRisesOnceWithAChimeAndTheResultCountsIt) {
  Tolvane::PlayerService::EditName("Ayla");
  const auto career = CareerService::CareerNow();
  CareerService::AddExp(career->ExpNextLvUp() - career->exp - 1);  // one short of the next level
  const int64_t level = career->CareerLv();
  Build(false);
  std::vector<int64_t> raised;
  WalkRecord::levelUpEvent().Add([&raised](int64_t, int64_t lv) { raised.push_back(lv); });
  StartWalk(30);
  for (int i = 0; i < 60 * 120 && raised.empty(); ++i) host.Step();  // the first kill
  ASSERT_EQ(raised, std::vector<int64_t>{level + 1});
  host.Step();
  ASSERT_TRUE(host.IsShown("FightingPage/levelUp"));
  EXPECT_EQ(host.PlainTextOf("FightingPage/levelUp/txtLevel"),
            VxLanguageManager::GetLanguageText("ui_levelup", level + 1));
  const auto clips = host.Audio().PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), AudioCtrl::SoundPath(SoundType::Alloy)), clips.end());
  // A short moment: gone again while the walk goes on.
  host.StepSeconds(2);
  EXPECT_FALSE(host.IsShown("FightingPage/levelUp"));
  EXPECT_FALSE(FightingService::isEndFighting());
  host.Click("FightingPage/buttonExit");
  EXPECT_EQ(Value("lineLevel"), VxLanguageManager::GetLanguageText("ui_result_level_up", level, level + 1));
  EXPECT_EQ(raised.size(), 1u);
}

// The level-up moment under both motion settings: with less motion its text
// fades in where it appears instead of rising; both show it and chime.
class LevelUpMotion : public WalkResultScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelUpMotion, TheTextRisesUnlessLessMotionIsOn) {
  const bool lessMotion = GetParam();
  ViewSettings::SetLessMotion(lessMotion);
  Build();
  StartWalk(30);
  host.Step();
  const std::string text = "FightingPage/levelUp/txtLevel";
  host.Get<Fight::LevelUpShow>("FightingPage").Show(7);
  host.Step();
  ASSERT_TRUE(host.IsShown(text));
  const Engine::Vector2 start = host.Find(text).rectTransform()->AnchoredPosition();
  const float alphaStart = host.Find(text).GetComponent<Engine::Text>()->GetColor().a;
  host.StepSeconds(0.8);
  ASSERT_TRUE(host.IsShown(text));
  const Engine::Vector2 middle = host.Find(text).rectTransform()->AnchoredPosition();
  EXPECT_EQ(middle.x, start.x);
  if (lessMotion)
    EXPECT_EQ(middle.y, start.y);
  else
    EXPECT_GT(std::abs(middle.y - start.y), 20);                                      // a good part of its way up
  EXPECT_GT(host.Find(text).GetComponent<Engine::Text>()->GetColor().a, alphaStart);  // faded in either way
  const auto clips = host.Audio().PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), AudioCtrl::SoundPath(SoundType::Alloy)), clips.end());
  host.StepSeconds(1.5);
  EXPECT_FALSE(host.IsShown("FightingPage/levelUp"));
}

INSTANTIATE_TEST_SUITE_P(BothSettings, LevelUpMotion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LessMotion" : "UsualMotion"; });
