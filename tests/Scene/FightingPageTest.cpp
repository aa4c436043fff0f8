// The fight page through the host: its texts, the paced panels, the tabs,
// the found items, the end message and the way back, the Escape key and the
// battle speed.
#include <algorithm>
#include <set>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Key.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Scene/Fight/HurtItem.h"
#include "TestSupport.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Map/MapService.h"
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "WalkScreensFixture.h"

using namespace Tolvane;
using Vexlo::VxLanguageManager;

namespace {

// The base supplies the host and the steps the tests share. Build comes before StartWalk, because
// the walk is started on the built screens; settings that must hold from the first frame are made
// before Build.
class FightScreen : public WalkScreens::Screens {
 protected:
  // Counts the child objects under both portraits, whether visible or not, so a number counts
  // until its object leaves the container.
  int NumbersShown() {
    int n = 0;
    for (const char* side : {"FightingPage/enemy/portrait/numbers", "FightingPage/player/portrait/numbers"})
      n += static_cast<int>(host.Find(side).ChildCount());
    return n;
  }
  std::string Message() { return host.PlainTextOf("Panels/MessagePanel/Box/txtContent"); }
};

}  // namespace

TEST_F(FightScreen, OpeningShowsTheKilometreTheWeaponAndTheFirstEnemy) {
  Build();
  StartWalk(10);
  host.Step();
  EXPECT_EQ(host.PlainTextOf("FightingPage/txtKm"), FightingLogText::KmText(1, 10));
  const auto weapon = EquipService::GetEquip(EquipService::useWeaponType());
  ASSERT_TRUE(weapon);
  EXPECT_EQ(host.PlainTextOf("FightingPage/txtUsingWeapon"), FightingLogText::WeaponText(*weapon));
  const FightingRole& enemy = FightingService::GetEnemyInfo();
  EXPECT_EQ(host.PlainTextOf("FightingPage/enemy/txtMonsterName"),
            FightingLogText::EnemyNameText(enemy.Name(), enemy.exp));
  EXPECT_EQ(host.ImageOf("FightingPage/enemy/portrait/imgRole").GetSprite().Path(),
            "Sprites/Enemy/" + std::to_string(enemy.enemyId));
  const auto& log = Fighting().Log().logTextList();
  // The size is asserted before indexing. One frame is enough for two lines, and the line for
  // moving to kilometre 1 comes first.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], VxLanguageManager::GetLanguageText("fight_text_move", 1));
  EXPECT_EQ(host.Audio().PlayedClips().empty(), false);
}

TEST_F(FightScreen, HitsShowNumbersBarsAndLogLinesAtTheirPace) {
  Build();
  StartWalk(10);
  int shown = 0;
  // Counts the records the enemy's panel shows, which come paced, and not the actions as the fight
  // makes them.
  Fighting().Display().enemy().addLogTextEvent.Add([&shown](bool, const FightingActionDefer&) { ++shown; });
  bool hitEffect = false;
  for (int i = 0; i < 60; ++i) {
    host.Step();
    // Gathered over all frames, because the effect may have ended again by the time the loop is
    // done.
    hitEffect = hitEffect || host.Get<Fight::FightingRoleUi>("FightingPage/enemy").HitEffectShown();
  }
  EXPECT_TRUE(hitEffect);
  EXPECT_GT(shown, 0);
  // The bound takes the 60 frames as one second: the first record at once and five more at 0.2 s
  // each make 6.
  EXPECT_LE(shown, 6);  // one record every 0.2 s at most, the first at once
  EXPECT_GT(NumbersShown(), 0);
  auto& bar = host.Get<Vexlo::AniPowerBar>("FightingPage/enemy/barHp");
  EXPECT_LT(bar.FillAmount(), 1.0f);
  EXPECT_GE(bar.imgBarDownShow->FillAmount(), bar.FillAmount());  // the trailing fill follows behind
  // A damage number is gone once it has risen.
  host.StepSeconds(Fight::HurtItem::LIFE_SECONDS + 0.5);
  // The walk goes on meanwhile and adds new numbers, so zero can't be expected. A small bound
  // still shows that old ones are removed.
  EXPECT_LE(NumbersShown(), 8);
}

TEST_F(FightScreen, LessMotionStillsThePortraitsAndTheNumbersButShowsEveryHit) {
  // Set before Build, so that the screens are made and run with it from their first frame.
  ViewSettings::SetLessMotion(true);
  Build();
  StartWalk(10);
  const std::string portrait = "FightingPage/enemy/portrait/imgRole";
  // The resting place is read before the loop steps the fight, so every later frame is compared
  // with a portrait no hit has moved.
  const Engine::Vector2 home = host.Find(portrait).rectTransform()->AnchoredPosition();
  bool hitEffect = false;
  int numbers = 0;
  for (int i = 0; i < 90; ++i) {
    host.Step();
    for (const char* side : {"FightingPage/enemy", "FightingPage/player"})
      hitEffect = hitEffect || host.Get<Fight::FightingRoleUi>(side).HitEffectShown();
    // Checked in each frame: a shake that ends where it began would not show in a single look
    // after the loop.
    EXPECT_EQ(host.Find(portrait).rectTransform()->AnchoredPosition(), home);
    EXPECT_EQ(host.ImageOf(portrait).Tint(), (Engine::Color{1, 1, 1, 1}));
    // Every number stays where it appeared.
    for (const char* side : {"FightingPage/enemy/portrait/numbers", "FightingPage/player/portrait/numbers"}) {
      for (Engine::GameObject* child : host.Find(side).Children()) {
        auto* item = child->GetComponent<Fight::HurtItem>();
        // A number that has not aged yet has had no time to rise, so its place would prove
        // nothing.
        if (!item || item->Age() <= 0) continue;
        // Counts sightings and not separate numbers: one number seen in ten frames adds ten. It is
        // there so that the check on the height can't pass by never having run.
        ++numbers;
        EXPECT_FLOAT_EQ(child->rectTransform()->AnchoredPosition().y, 0);
      }
    }
  }
  EXPECT_FALSE(hitEffect);  // no flashes
  EXPECT_GT(numbers, 0);    // the numbers still appear
  EXPECT_LT(host.Get<Vexlo::AniPowerBar>("FightingPage/enemy/barHp").FillAmount(), 1.0f);
}

TEST_F(FightScreen, TheTabsShowTheLogTheAttributesAndBothStateLists) {
  Build();
  StartWalk(10);
  host.StepSeconds(0.5);
  EXPECT_TRUE(host.IsShown("FightingPage/logTextUi/area/logTextMenu"));
  EXPECT_FALSE(host.IsShown("FightingPage/logTextUi/area/roleStateUi/playerStateMenu"));
  host.Click("FightingPage/logTextUi/buttonMenu1");
  EXPECT_FALSE(host.IsShown("FightingPage/logTextUi/area/logTextMenu"));
  const std::string info = host.PlainTextOf("FightingPage/logTextUi/area/playerInfoMenu");
  EXPECT_NE(info.find(FightingLogText::PlayerInfoLines(FightingService::GetPlayerInfo()).front()), std::string::npos);
  host.Click("FightingPage/logTextUi/buttonMenu2");
  EXPECT_TRUE(host.IsShown("FightingPage/logTextUi/area/roleStateUi/enemyStateMenu"));
  // rfind with position 0 tests for a beginning: it returns 0 if the text starts with the name and
  // npos otherwise. Each list must open with its own fighter's name.
  EXPECT_EQ(host.PlainTextOf("FightingPage/logTextUi/area/roleStateUi/playerStateMenu").rfind("Ayla", 0), 0u);
  EXPECT_EQ(
      host.PlainTextOf("FightingPage/logTextUi/area/roleStateUi/enemyStateMenu").rfind(FightingService::EnemyName(), 0),
      0u);
  host.Click("FightingPage/logTextUi/buttonMenu0");
  EXPECT_TRUE(host.IsShown("FightingPage/logTextUi/area/logTextMenu"));
}

TEST_F(FightScreen, TheExitButtonEndsTheWalkKeepsTheFindsAndOkReturnsToTheLobby) {
  Build();
  // The limit of 240 rounds of half a second is 120 s of clock; the long walk of 100 kilometres
  // leaves room for a drop before its end.
  StartWalk(100);
  // Until the first kill drops something.
  for (int i = 0; i < 240 && ItemService::GetFightingItems().empty(); ++i) host.StepSeconds(0.5);
  const auto found = ItemService::GetFightingItems();
  ASSERT_FALSE(found.empty());
  const auto shown = host.Get<ItemMenu>("FightingPage/itemMenu").ToArray();
  ASSERT_EQ(shown.size(), found.size());
  // The service lists finds in the order they came and the menu turns that round, so the menu's
  // front is matched with the list's back.
  EXPECT_EQ(shown.front()->data()->itemUid, found.back()->itemUid);  // the newest first
  EXPECT_EQ(host.PlainTextOf("FightingPage/itemRow/txtFound"),
            VxLanguageManager::GetLanguageText("ui_fight_found") + " " + std::to_string(found.size()));
  host.Click("FightingPage/buttonExit");
  EXPECT_TRUE(FightingService::isEndFighting());
  EXPECT_TRUE(host.IsShown("Panels/MessagePanel/Box/btnOK"));
  EXPECT_EQ(Message(), FightingLogText::EndText(FightingEndType::BackFighting));
  EXPECT_NE(Message().find(VxLanguageManager::GetLanguageText("fighting_end_leave")), std::string::npos);
  for (const auto& item : found) {
    // Looked up again by id, to check what the service keeps after the walk: the find is still
    // there and no longer marked as belonging to a fight.
    const auto stored = ItemService::Find(item->itemUid);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->isFighting);
  }
  // Nothing more is shown once the walk has ended.
  const size_t lines = Fighting().Log().logTextList().size();
  host.StepSeconds(2);
  EXPECT_EQ(Fighting().Log().logTextList().size(), lines);
  host.Click("Panels/MessagePanel/Box/btnOK");
  EXPECT_EQ(Shown(), "LobbyPage");
  EXPECT_FALSE(host.IsShown("Panels/MessagePanel/Box/btnOK"));
}

TEST_F(FightScreen, EscapeLeavesTheWalkAsTheExitButtonDoes) {
  Build();
  StartWalk(50);
  host.StepSeconds(1);
  host.PressKey(Engine::Key::Escape);
  host.Step();
  EXPECT_TRUE(FightingService::isEndFighting());
  EXPECT_EQ(Message(), FightingLogText::EndText(FightingEndType::BackFighting));
  // The first Escape ends the walk but does not change the page; that waits until the message is
  // confirmed.
  EXPECT_EQ(Shown(), "FightingPage");
  // A second Escape confirms the message.
  host.PressKey(Engine::Key::Escape);
  host.Step();
  EXPECT_EQ(Shown(), "LobbyPage");
}

TEST_F(FightScreen, AWalkToItsEndReportsEachKillOnceAndShowsNothingAfterTheMessage) {
  BattleSpeed::SetSpeed(4);
  Build();
  std::vector<int32_t> kmOfKills;
  // Both listeners are added before StartWalk, so that no early report is missed. The kilometre is
  // read inside the handler, while it is still that of the kill.
  FightingService::deadEnemyEvent().Add(
      [&kmOfKills](const std::string&, int32_t, int32_t) { kmOfKills.push_back(FightingService::kmNow()); });
  std::vector<FightingEndType> ends;
  FightingService::endFightingEvent().Add([&ends](FightingEndType t) { ends.push_back(t); });
  StartWalk(5);
  ASSERT_TRUE(WatchToEnd());
  ASSERT_EQ(ends.size(), 1u);
  // One report per kilometre fought to a kill, in order, none twice.
  const int32_t expectedKills = ends[0] == FightingEndType::EndMapLavel ? 5 : FightingService::kmNow() - 1;
  ASSERT_EQ(static_cast<int32_t>(kmOfKills.size()), expectedKills);
  for (size_t i = 0; i < kmOfKills.size(); ++i) EXPECT_EQ(kmOfKills[i], static_cast<int32_t>(i + 1));
  EXPECT_EQ(Message(), FightingLogText::EndText(ends[0]));
  const size_t lines = Fighting().Log().logTextList().size();
  const int numbers = NumbersShown();
  host.StepSeconds(1.5);
  EXPECT_EQ(Fighting().Log().logTextList().size(), lines);
  // Numbers already on screen may still finish and go, so the count may fall but must not grow.
  EXPECT_LE(NumbersShown(), numbers);
  EXPECT_TRUE(Fighting().Display().player().actionList.empty());
  EXPECT_TRUE(Fighting().Display().enemy().actionList.empty());
}

TEST_F(FightScreen, TheSpeedButtonCyclesAndIsRemembered) {
  Build();
  StartWalk(10);
  const std::string speed = VxLanguageManager::GetLanguageText("ui_fight_speed");
  EXPECT_EQ(host.PlainTextOf("FightingPage/buttonSpeed"), speed + " 1×");
  host.Click("FightingPage/buttonSpeed");
  EXPECT_EQ(host.PlainTextOf("FightingPage/buttonSpeed"), speed + " 2×");
  host.Click("FightingPage/buttonSpeed");
  EXPECT_EQ(BattleSpeed::Speed(), 4);
  // The store is read while the speed is 4, before the next click takes the cycle from 4 back to
  // 1.
  EXPECT_EQ(TestSupport::store().Get("BattleSpeedSchema"), R"({"speed":4})");
  host.Click("FightingPage/buttonSpeed");
  EXPECT_EQ(host.PlainTextOf("FightingPage/buttonSpeed"), speed + " 1×");
}

namespace {

// Over `seconds` of clock at `speed`: the enemy's actions and the hits its
// panel showed, from a fresh save and the same seed.
std::pair<int, int> EnemyActionsAndShownHits(int32_t speed, double seconds) {
  // Each call starts from a new runtime, an empty store and the same seed, so that runs at
  // different speeds can be compared without traces of the run before.
  Engine::Runtime::Restart();
  Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  Engine::TestHost host;
  Vexlo::VxRand::Seed(7);
  PlayerService::EditName("Ayla");
  BattleSpeed::SetSpeed(speed);
  Game::BuildGameScene(host.GetScene());
  host.Step();
  // The handlers hold shared counters by value, so the counters live as long as any handler does,
  // even if the service keeps one after this function returns.
  auto made = std::make_shared<int>(0), shown = std::make_shared<int>(0);
  // IsAtker adds 1 for an attack and 0 for any other action, so just the attacks are counted.
  FightingService::EnemyActionEvent([made](const FightingActionPtr& a) { *made += a->IsAtker(); });
  host.Click("LobbyPage/buttonStart");
  host.Get<Engine::Scrollbar>("MapPage/scrollbarMoveEnd").SetValue(1);
  host.Click("MapPage/btnStart");
  auto& page = host.Get<Fight::FightingPage>("FightingPage");
  // The enemy's hits land on the player, so they are counted on the player's panel.
  page.Display().player().addLogTextEvent.Add([shown](bool, const FightingActionDefer&) { ++*shown; });
  host.StepSeconds(seconds);
  return {*made, *shown};
}

}  // namespace

TEST(FightSpeed, FourTimesTheSpeedDoesInAQuarterOfTheClockWhatOnceDoesInAll) {
  // All three runs cover the same game time: 12 s at speed 1, 3 s at speed 4 and 6 s at speed 2
  // each come to 12.
  const auto [made1, shown1] = EnemyActionsAndShownHits(1, 12);
  const auto [made4, shown4] = EnemyActionsAndShownHits(4, 3);
  const auto [made2, shown2] = EnemyActionsAndShownHits(2, 6);
  // With counts of 4 or less, the tolerance of 2 below would say little.
  ASSERT_GT(made1, 4);
  ASSERT_GT(shown1, 4);
  // The same game time passed: the same actions, give or take the frame
  // that ends the stretch.
  EXPECT_NEAR(made4, made1, 2);
  EXPECT_NEAR(made2, made1, 2);
  EXPECT_NEAR(shown4, shown1, 2);
  EXPECT_NEAR(shown2, shown1, 2);
  // And not what the clock alone would give.
  const auto [madeSlow, shownSlow] = EnemyActionsAndShownHits(1, 3);
  // Three seconds at speed 1 are a quarter of the game time, so even twice their actions must stay
  // below those at speed 4. If the speed had no effect, both runs would make about the same
  // number.
  EXPECT_LT(madeSlow * 2, made4);
  (void)shownSlow;
}

TEST_F(FightScreen, ADodgeShowsTheMissTextLogsItAndChangesNoBar) {
  Build();
  StartWalk(10);
  host.Step();
  auto& page = Fighting();
  const int before = NumbersShown();
  auto& bar = host.Get<Vexlo::AniPowerBar>("FightingPage/enemy/barHp");
  const float fill = bar.FillAmount();
  auto miss = std::make_shared<FightingActionDefer>();
  miss->hurtType = static_cast<int32_t>(HurtType::Miss);
  // Carries the damage the enemy has already taken, so a bar set from this record stays where it
  // is.
  miss->damageTaken = FightingService::GetEnemyInfo().damageTaken;
  page.Display().ExitFighting();  // only the dodge is queued
  page.Display().enemy().OnAction(miss);
  // Passing a whole interval makes the queued record due in this one call, and true says it was
  // shown. No host frame runs in between that could change the bar or the log.
  ASSERT_TRUE(page.Display().enemy().FixedUpdate(FightingRolePacer::ActionIntervalTime));
  EXPECT_EQ(page.Log().logTextList().back(),
            VxLanguageManager::GetLanguageText("fight_text_miss", FightingService::PlayerName()));
  EXPECT_FLOAT_EQ(bar.FillAmount(), fill);
  ASSERT_EQ(NumbersShown(), before + 1);
  Engine::GameObject& numbers = host.Find("FightingPage/enemy/portrait/numbers");
  // A new number is added as the last child, so this is the dodge's own.
  Engine::GameObject* item = numbers.Child(numbers.ChildCount() - 1);
  EXPECT_TRUE(item->Find("txtMiss")->ActiveSelf());
  EXPECT_FALSE(item->Find("txtNumber")->ActiveSelf());
  EXPECT_FALSE(item->Find("imgElement")->ActiveSelf());
  EXPECT_EQ(item->Find("txtMiss")->GetComponent<Engine::Text>()->GetText(),
            VxLanguageManager::GetLanguageText("ui_fight_miss"));
}

TEST_F(FightScreen, AWalkThatCannotStartSaysWhyAndLeadsBack) {
  Build();
  // Unlocked first, so that the selection below is accepted and the failure comes when the walk
  // starts, not earlier.
  MapService::UnlockMapId(99);  // a map without a row in the table
  ASSERT_TRUE(MapService::SelectMapId(99));
  host.Click("LobbyPage/buttonStart");
  host.Click("MapPage/btnStart");  // nothing raises out of the page
  EXPECT_EQ(Shown(), "FightingPage");
  // A failed start uses the same message panel as a finished walk, so OK leads back to the lobby
  // in the same way.
  EXPECT_TRUE(Fighting().EndMessageShown());
  EXPECT_NE(Message().find("Can not find map, mapId = 99"), std::string::npos);
  host.StepSeconds(1);
  host.Click("Panels/MessagePanel/Box/btnOK");
  EXPECT_EQ(Shown(), "LobbyPage");
}

TEST_F(FightScreen, TheLogScrollsWithItsNewestLineUntilThePlayerScrollsBack) {
  Build();
  StartWalk(30);
  const std::string path = "FightingPage/logTextUi/area/logTextMenu";
  auto& scroll = host.Get<Engine::ScrollRect>(path);
  // The 3000 frames are a limit against waiting forever; the size is asserted below. Forty lines
  // are meant to be more than the view holds, so there is something to scroll.
  for (int i = 0; i < 3000 && Fighting().Log().logTextList().size() < 40; ++i) host.Step();
  host.Step(3);
  ASSERT_GE(Fighting().Log().logTextList().size(), 40u);
  EXPECT_LE(scroll.VerticalNormalizedPosition(), 0.01f);  // the newest line in view
  // Every kept line is in the list, not only those in view.
  const std::string text = host.PlainTextOf(path + "/Viewport/Content/Text");
  // Lines are joined by a break between them, so 40 lines hold 39 breaks, hence the 1 added.
  EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1, Fighting().Log().logTextList().size());
  // Scrolled back, the view stays while the walk goes on.
  host.Scroll(path, {0, 600});
  host.Step(2);
  const float back = scroll.VerticalNormalizedPosition();
  ASSERT_GT(back, 0.05f);
  const size_t lines = Fighting().Log().logTextList().size();
  for (int i = 0; i < 3000 && Fighting().Log().logTextList().size() < lines + 6; ++i) host.Step();
  host.Step(3);
  // Not compared with the earlier position: that is a share of the list's length and shifts as
  // lines are added. What counts is that the view was not pulled down to the newest line, which is
  // near 0.
  EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.01f);
}
