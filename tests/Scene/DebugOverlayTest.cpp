// The developers' overlay of a development build: F12 shows and hides it,
// its editors act once per Edit press, and the inspectors show the fight's
// records.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/UI/InputField.h"
#include "GameSceneFixture.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Player/PlayerService.h"

using namespace Tolvane;
using GameSceneFixture::GameScreens;

namespace {
class Overlay : public GameScreens {
 protected:
  // Runs before each test body; after the skip gtest does not run the body, so no test looks for
  // overlay objects that another build may not have.
  void SetUp() override {
    if (!Engine::Application::IsDevelopmentBuild()) GTEST_SKIP() << "the overlay is in development builds only";
  }
  // Sets the component's text directly instead of typing it, then runs one frame, so the editor
  // sees the new value before the next click.
  void Field(const std::string& path, const std::string& text) {
    Host().Get<Engine::InputField>(path).SetText(text);
    Host().Step();
  }
};
}  // namespace

TEST_F(Overlay, F12OpensTheEditorsWhichActOncePerPress) {
  EXPECT_FALSE(Host().IsShown("DebugOverlay/PlayerSuper/btnEdit"));
  Host().PressKey(Engine::Key::F12);
  Host().Step();
  ASSERT_TRUE(Host().IsShown("DebugOverlay/PlayerSuper/btnEdit"));

  Field("DebugOverlay/PlayerSuper/inNumber", "250");
  Host().Click("DebugOverlay/PlayerSuper/btnEdit");
  // Three frames pass after one click: an edit repeated in each frame would add 250 again and
  // leave 500 or more.
  Host().Step(3);
  EXPECT_EQ(PlayerService::GetMoney(), 250);
  Host().Click("DebugOverlay/PlayerSuper/btnCtrl");  // Add -> Update
  Field("DebugOverlay/PlayerSuper/inNumber", "40");
  Host().Click("DebugOverlay/PlayerSuper/btnEdit");
  Host().Step();
  // Update replaces the amount where Add sums it: the result is 40, not 290.
  EXPECT_EQ(PlayerService::GetMoney(), 40);
  EXPECT_NE(Host().TextOf("DebugOverlay/txtResult").find("Update"), std::string::npos);

  // Careers: 50 more experience for the root.
  Field("DebugOverlay/CareerSuper/inExp", "50");
  Host().Click("DebugOverlay/CareerSuper/btnEdit");
  Host().Step();
  EXPECT_EQ(CareerService::Find(CareerService::NEW_CAREER_ID)->exp, 50);
  // A number that is not one refuses nothing silently: the id 0 has no row.
  Field("DebugOverlay/CareerSuper/inId", "abc");
  Host().Click("DebugOverlay/CareerSuper/btnEdit");
  Host().Step();
  EXPECT_NE(Host().TextOf("DebugOverlay/txtResult").find("no career row, carrerId = 0"), std::string::npos);
  // The refused edit must leave the root's row as the first edit left it.
  EXPECT_EQ(CareerService::Find(CareerService::NEW_CAREER_ID)->exp, 50);

  Host().PressKey(Engine::Key::F12);
  Host().Step();
  EXPECT_FALSE(Host().IsShown("DebugOverlay/PlayerSuper/btnEdit"));
  Restart();
  // Reading 40 after the restart shows that the last edit was stored, not just held in memory.
  EXPECT_EQ(PlayerService::GetMoney(), 40);
}

TEST_F(Overlay, TheInspectorsShowTheFightersOfAWalk) {
  PlayerService::EditName("Ayla");
  Restart();
  // The walk is started through the service, without opening the fight page, so the inspectors
  // have to read the service's own records.
  FightingService::StartFighting();
  Host().PressKey(Engine::Key::F12);
  Host().Step();
  const std::string text = Host().TextOf("DebugOverlay/Inspectors/txtInspect");
  EXPECT_NE(text.find("walk: km 1"), std::string::npos) << text;
  // Here npos is the good result: neither fighter may be listed as a record of zeros.
  EXPECT_EQ(text.find("player now: (all 0)"), std::string::npos) << text;
  EXPECT_EQ(text.find("enemy now: (all 0)"), std::string::npos) << text;
  // The walk belongs to the service and not to the fixture, so the test ends it itself.
  FightingService::EndFighting();
}
