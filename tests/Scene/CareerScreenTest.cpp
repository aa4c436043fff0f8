// The career page played through the test host: the tree as a new player
// sees it, the confirmation and its costs at 9 and 10 free points, locked
// successors, and switching back for free; each checked against the save.
#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "GameSceneFixture.h"
#include "TestSupport.h"
#include "Tolvane/Career/CareerScreen.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Breadcrumb/VxBreadcrumb.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleBase.h"

using namespace Tolvane;
using GameSceneFixture::GameScreens;

namespace {
constexpr int64_t kRoot = CareerService::NEW_CAREER_ID;

class Careers : public GameScreens {
 protected:
  // A named player whose root career is at `level`, on the career page.
  void OpenAtLevel(int level) {
    RestartNamedAtLevel(level);
    Host().Click("LobbyPage/buttonJob");
    ASSERT_TRUE(Host().IsShown("CareerPage/nowMenu"));
  }
  static std::string Card(const std::string& menu, int i) { return "CareerPage/" + menu + "/Card" + std::to_string(i); }
  std::string CardSprite(const std::string& menu, int i) {
    return Host().ImageOf(Card(menu, i) + "/imgCard").GetSprite().Path();
  }
  bool InUse(const std::string& menu, int i) {
    return Host().Find(Card(menu, i)).GetComponentInChildren<Vexlo::VxToggleBase>(true)->IsOn();
  }
  int64_t NextId(int i) { return CareerService::GetNextCareerList(kRoot)[static_cast<size_t>(i)]->careerId; }
  std::string Name(int64_t id) { return TableManager::career().Find(id).Name(); }
};
}  // namespace

TEST_F(Careers, ANewPlayerSeesTheRootInUseAndItsSuccessorsOff) {
  OpenAtLevel(1);
  EXPECT_EQ(Host().Get<Vexlo::VxBreadcrumb>("CareerPage/breadcrumb").CurrentLabelId(), kRoot);
  EXPECT_TRUE(Host().IsShown(Card("nowMenu", 0)));
  EXPECT_EQ(Host().Get<CareerMenu>("CareerPage/nowMenu").Count(), 1);
  EXPECT_TRUE(InUse("nowMenu", 0));
  EXPECT_NE(CardSprite("nowMenu", 0).find("JobCard/On/100000"), std::string::npos);
  const size_t successors = CareerService::GetNextCareerList(kRoot).size();
  ASSERT_GE(successors, 2u);
  for (size_t i = 0; i < successors; ++i) {
    EXPECT_NE(CardSprite("nextMenu", static_cast<int>(i)).find("JobCard/Off/"), std::string::npos);
    EXPECT_FALSE(InUse("nextMenu", static_cast<int>(i)));
  }
  EXPECT_EQ(Host().PlainTextOf("CareerPage/infoUi/txtTitle"), "Lv 1 " + Name(kRoot));
  // Clicking the career in use asks nothing.
  Host().Click(Card("nowMenu", 0));
  EXPECT_FALSE(Host().IsShown("Panels/CheckPanel"));
  EXPECT_FALSE(Host().IsShown("Panels/MessagePanel"));
}

TEST_F(Careers, ALockedSuccessorSaysSoAndChangesNothing) {
  OpenAtLevel(2);  // the successors open only at a higher level of the root
  ASSERT_FALSE(CareerService::IsUnlockCareer(NextId(0)));
  const auto before = TestSupport::store().Keys("CareerSchema");
  Host().Click(Card("nextMenu", 0));
  ASSERT_TRUE(Host().IsShown("Panels/MessagePanel"));
  EXPECT_EQ(Host().TextOf("Panels/MessagePanel/Box/txtContent"),
            Vexlo::VxLanguageManager::GetLanguageText("career_locked", Name(NextId(0))));
  EXPECT_FALSE(Host().IsShown("Panels/CheckPanel"));
  EXPECT_EQ(Host().TextOf(Card("nextMenu", 0) + "/txtLv"), Text("ui_career_locked"));
  EXPECT_EQ(TestSupport::store().Keys("CareerSchema"), before);
  EXPECT_EQ(CareerService::CareerUseId(), kRoot);
}

TEST_F(Careers, OpeningASuccessorNeedsTenPoints) {
  const int64_t rootLevelForSuccessors = TableManager::career().Find(kRoot).lastCareerLv;
  OpenAtLevel(static_cast<int>(rootLevelForSuccessors));
  ASSERT_TRUE(CareerService::IsUnlockCareer(NextId(0)));
  ASSERT_EQ(CareerService::SkillPoints(), 10);

  // 9 points: the message panel with the cost and the lack.
  CareerService::SubSkillPoint(1);
  Host().Click(Card("nextMenu", 0));
  ASSERT_TRUE(Host().IsShown("Panels/MessagePanel"));
  const std::string lack = Host().TextOf("Panels/MessagePanel/Box/txtContent");
  EXPECT_NE(lack.find(Vexlo::VxLanguageManager::GetLanguageText("career_check_need", 10, 9)), std::string::npos);
  EXPECT_NE(lack.find(Text("career_check_need_lack")), std::string::npos);
  EXPECT_FALSE(Host().IsShown("Panels/CheckPanel"));
  Host().Click("Panels/MessagePanel/Box/btnOK");
  EXPECT_EQ(CareerService::CareerUseId(), kRoot);

  // 10 points: the question; cancelling changes nothing, confirming opens it.
  Restart();  // the free points are recounted from the save: 10 again
  ASSERT_EQ(CareerService::SkillPoints(), 10);
  Host().Click("LobbyPage/buttonJob");
  Host().Click(Card("nextMenu", 0));
  ASSERT_TRUE(Host().IsShown("Panels/CheckPanel"));
  const std::string ask = Host().TextOf("Panels/CheckPanel/Box/txtContent");
  EXPECT_NE(ask.find(Vexlo::VxLanguageManager::GetLanguageText("career_check_content", Name(NextId(0)))),
            std::string::npos);
  EXPECT_NE(ask.find(Vexlo::VxLanguageManager::GetLanguageText("career_check_need", 10, 10)), std::string::npos);
  Host().Click("Panels/CheckPanel/Box/btnCancel");
  EXPECT_EQ(CareerService::CareerUseId(), kRoot);
  Host().Click(Card("nextMenu", 0));
  Host().Click("Panels/CheckPanel/Box/btnOK");
  const int64_t opened = NextId(0);
  EXPECT_EQ(CareerService::CareerUseId(), opened);
  EXPECT_EQ(CareerService::SkillPoints(), 0);
  EXPECT_EQ(Host().Get<Vexlo::VxBreadcrumb>("CareerPage/breadcrumb").CurrentLabelId(), opened);
  EXPECT_TRUE(InUse("nowMenu", 0));  // the opened career now leads its siblings' row
  EXPECT_NE(Host().PlainTextOf("CareerPage/infoUi/txtTitle").find(Name(opened)), std::string::npos);
  // The lobby's top bar follows the career now in use.
  Host().Click("CareerPage/btnBack");
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textExp"), std::to_string(CareerService::Find(opened)->exp));
  Host().Click("LobbyPage/buttonJob");

  // Switching back to the root costs nothing and says nothing of points.
  Host().Click("CareerPage/breadcrumb/label0");
  int rootCard = -1;
  for (int i = 0; i < 3 && rootCard < 0; ++i)
    if (Host().IsShown(Card("nowMenu", i)) && CardSprite("nowMenu", i).find("/100000") != std::string::npos)
      rootCard = i;
  ASSERT_GE(rootCard, 0);
  Host().Click(Card("nowMenu", rootCard));
  ASSERT_TRUE(Host().IsShown("Panels/CheckPanel"));
  EXPECT_EQ(Host()
                .TextOf("Panels/CheckPanel/Box/txtContent")
                .find(Vexlo::VxLanguageManager::GetLanguageText("career_check_need", 10, 0)),
            std::string::npos);
  Host().Click("Panels/CheckPanel/Box/btnOK");
  EXPECT_EQ(CareerService::CareerUseId(), kRoot);
  EXPECT_EQ(CareerService::SkillPoints(), 0);
  Restart();
  EXPECT_EQ(CareerService::CareerUseId(), kRoot);
  EXPECT_TRUE(CareerService::Find(opened)->isOpen);
  EXPECT_EQ(CareerService::SkillPoints(), 0);
}

TEST_F(Careers, ALaterStartWithADeeperCareerInUseShowsTheWholePath) {
  // Root -> child -> grandchild, each levelled far enough to open the next.
  PlayerService::EditName("Ayla");
  const int top = static_cast<int>(TableManager::playerLvUp().Rows().size());
  std::vector<int64_t> path{kRoot};
  for (int depth = 1; depth <= 2; ++depth) {
    CareerService::AddExp(TableManager::playerLvUp().Find(top).expTotal);
    const auto next = CareerService::GetNextCareerList(path.back());
    ASSERT_FALSE(next.empty());
    path.push_back(next[0]->careerId);
    ASSERT_TRUE(CareerService::IsUnlockCareer(path.back()));
    CareerService::SetUseCareer(path.back());
    ASSERT_EQ(CareerService::CareerUseId(), path.back());
  }
  Restart();
  Host().Click("LobbyPage/buttonJob");
  ASSERT_TRUE(Host().IsShown("CareerPage/nowMenu"));
  for (size_t level = 0; level < path.size(); ++level)
    EXPECT_EQ(Host().PlainTextOf("CareerPage/breadcrumb/label" + std::to_string(level)), Name(path[level])) << level;

  // Tapping the middle label reports its own career and keeps it shown.
  Engine::LogCapture log;
  Host().Click("CareerPage/breadcrumb/label1");
  EXPECT_FALSE(log.Contains("Can not find item"));
  EXPECT_EQ(Host().Get<Vexlo::VxBreadcrumb>("CareerPage/breadcrumb").CurrentLabelId(), path[1]);
  EXPECT_TRUE(Host().IsShown("CareerPage/breadcrumb/label1"));
  EXPECT_NE(Host().PlainTextOf("CareerPage/infoUi/txtTitle").find(Name(path[1])), std::string::npos);
}
