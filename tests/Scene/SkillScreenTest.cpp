// The skill page played through the test host: levels as a new player sees
// them, an upgrade and its effect on the points and attributes, a refusal
// for too few points, the hidden button at level 10; checked against the save.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "TestSupport.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Skill/SkillScreen.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/TableManager.h"

using namespace Tolvane;
using GameSceneFixture::GameScreens;

namespace {
// Checks the skill page for the career a new player starts with. Open restarts with a named player
// at a given root level and enters the page; row i on screen is then entry i of GetCareerSkills,
// which lets the tests match widgets with skills. Upgrades go from the row's button through
// CheckPanel, and its OK either spends the points or brings up a refusal in MessagePanel. The
// attribute list is turned into "name=value" texts and compared with the same texts made from
// PlayerService.
constexpr int64_t kRoot = CareerService::NEW_CAREER_ID;

class Skills : public GameScreens {
 protected:
  void Open(int rootLevel) {
    RestartNamedAtLevel(rootLevel);
    Host().Click("LobbyPage/buttonSkill");
    ASSERT_TRUE(Host().IsShown("SkillPage/skillMenu"));
  }
  static std::string Row(int i) { return "SkillPage/skillMenu/Skill" + std::to_string(i); }
  // The first row whose skill has passive base values (the attributes it raises).
  int PassiveRow() {
    const auto skills = SkillService::GetCareerSkills(kRoot);
    for (size_t i = 0; i < skills.size(); ++i)
      if (!TableManager::skill().Find(skills[i]->skillId).GetPassiveBasicValue().ToAttributes().empty())
        return static_cast<int>(i);
    return -1;
  }
  // Reads the texts from the widgets in menu order. The comparison with Expected is therefore
  // strict about order, names and number format alike.
  std::vector<std::string> AttributeTexts() {
    std::vector<std::string> out;
    const auto& menu = Host().Get<AttributeMenu>("SkillPage/attributeList/Viewport/Content");
    for (AttributeMenuItem* item : menu.ToArray())
      out.push_back(item->txtName->GetText() + "=" + item->txtValue->GetText());
    return out;
  }
  static std::vector<std::string> Expected() {
    std::vector<std::string> out;
    // Percentages are stored as fractions, so 0.25 is written as 25 with a percent sign; other
    // values are written as they are.
    for (const AttributeInfo& a : PlayerService::GatePlayerData().ToAttributes())
      out.push_back(a.name + "=" + (a.isPer ? Engine::Format("{0}%", a.value * 100) : Engine::Format("{0}", a.value)));
    return out;
  }
};
}  // namespace

TEST_F(Skills, ANewPlayerSeesTheRootAtLevelOneAndItsSkillsAtZero) {
  Open(1);
  EXPECT_EQ(Host().TextOf("SkillPage/careerUi/txtCareerLv"), "Lv1");
  const size_t count = SkillService::GetCareerSkills(kRoot).size();
  // Without this, an empty skill list would skip the loop and the test would pass without checking
  // a row.
  ASSERT_GT(count, 0u);
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(Host().TextOf(Row(static_cast<int>(i)) + "/txtLv"), "Lv0");
    EXPECT_TRUE(Host().IsShown(Row(static_cast<int>(i)) + "/btnUpgrade"));
  }
  // The attributes are the fight's starting values before equipment.
  EXPECT_EQ(AttributeTexts(), Expected());
}

TEST_F(Skills, AnUpgradeRaisesTheLevelSpendsPointsAndRaisesAttributes) {
  Open(12);
  const int row = PassiveRow();
  ASSERT_GE(row, 0);
  const auto skill = SkillService::GetCareerSkills(kRoot)[static_cast<size_t>(row)];
  const int32_t cost = TableManager::skill().Find(skill->skillId).skillPoint;
  const int32_t points = CareerService::SkillPoints();
  // Makes sure the level given to Open pays for this skill; otherwise the click would test the
  // refusal instead.
  ASSERT_GE(points, cost);
  const auto before = AttributeTexts();

  EXPECT_EQ(Host().TextOf(Row(row) + "/btnUpgrade/Text"), Text("ui_skill_upgrade"));  // "Learn"
  Host().Click(Row(row) + "/btnUpgrade");
  // The button only asks. Points and level change after OK in this panel, which names the skill
  // and the step in level.
  ASSERT_TRUE(Host().IsShown("Panels/CheckPanel"));
  EXPECT_EQ(Host().TextOf("Panels/CheckPanel/Box/txtTitle"), TableManager::skill().Find(skill->skillId).Name());
  EXPECT_NE(Host().TextOf("Panels/CheckPanel/Box/txtContent").find("Lv0 ➜ Lv1"), std::string::npos);
  Host().Click("Panels/CheckPanel/Box/btnOK");
  EXPECT_EQ(Host().TextOf(Row(row) + "/txtLv"), "Lv1");
  EXPECT_EQ(Host().TextOf(Row(row) + "/btnUpgrade/Text"), Text("ui_skill_level_up"));  // a learned skill
  EXPECT_EQ(CareerService::SkillPoints(), points - cost);
  // Both comparisons are needed: the next one alone would also pass if the upgrade had changed
  // neither the values nor the list.
  EXPECT_NE(AttributeTexts(), before);
  EXPECT_EQ(AttributeTexts(), Expected());
  Restart();
  // Fetched anew, since the level must come from the save and not from the object held since
  // before the restart.
  EXPECT_EQ(SkillService::GetCareerSkills(kRoot)[static_cast<size_t>(row)]->skillLv, 1);
  EXPECT_EQ(CareerService::SkillPoints(), points - cost);
}

TEST_F(Skills, TooFewPointsSayWhyAndChangeNothing) {
  Open(1);
  CareerService::SubSkillPoint(CareerService::SkillPoints());  // none left
  // The snapshot is taken after the points were removed, so that this write does not count as a
  // change made by the refused upgrade.
  const auto before = TestSupport::store().Keys("");
  std::vector<std::string> values;
  for (const auto& key : before) values.push_back(TestSupport::store().Get(key));
  Host().Click(Row(0) + "/btnUpgrade");
  // The question is asked even with no points left; the refusal comes only after OK.
  Host().Click("Panels/CheckPanel/Box/btnOK");
  ASSERT_TRUE(Host().IsShown("Panels/MessagePanel"));
  const auto skill = SkillService::GetCareerSkills(kRoot)[0];
  EXPECT_EQ(Host().TextOf("Panels/MessagePanel/Box/txtContent"),
            Vexlo::VxLanguageManager::GetLanguageText("skill_lack_points", 0,
                                                      TableManager::skill().Find(skill->skillId).skillPoint));
  EXPECT_EQ(Host().TextOf(Row(0) + "/txtLv"), "Lv0");
  // Equal key lists show that nothing was added or removed, and the loop below that no stored
  // value was altered.
  EXPECT_EQ(TestSupport::store().Keys(""), before);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(TestSupport::store().Get(before[i]), values[i]) << before[i];
}

TEST_F(Skills, AtLevelTenTheButtonIsHidden) {
  Open(60);
  const auto skill = SkillService::GetCareerSkills(kRoot)[0];
  // Buys the levels through the service, not the page, so each call must succeed on the points of
  // level 60. The page has to be entered anew to be checked against them.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(SkillService::UpgradeSkill(kRoot, skill->skillId)) << i;
  // Back to the lobby and in again: the page shows what was bought.
  Host().PressKey(Engine::Key::Escape);
  Host().Step();
  Host().Click("LobbyPage/buttonSkill");
  EXPECT_EQ(Host().TextOf(Row(0) + "/txtLv"), "Lv10");
  EXPECT_FALSE(Host().IsShown(Row(0) + "/btnUpgrade"));
  // A hidden row would hide its button as well, so this shows that only the button is gone.
  EXPECT_TRUE(Host().IsShown(Row(0)));
}

TEST_F(Skills, EachRowSaysWhatItsSkillDoesAndALearnedSkillOffersAnUpgrade) {
  Open(5);
  const auto skills = SkillService::GetCareerSkills(kRoot);
  ASSERT_FALSE(skills.empty());
  for (size_t i = 0; i < skills.size(); ++i) {
    const std::string effect = Host().PlainTextOf(Row(static_cast<int>(i)) + "/txtEffect");
    EXPECT_EQ(effect, SkillSummary(*skills[i]));
    const SkillTableData& row = TableManager::skill().Find(skills[i]->skillId);
    // A triggerCount of -1 marks a passive skill, any other value an active one. Searching
    // backwards from position 0 finds the word only at the very start, so the text must begin with
    // the kind.
    EXPECT_EQ(effect.rfind(Text(row.triggerCount == -1 ? "ui_skill_kind_passive" : "ui_skill_kind_active"), 0), 0u)
        << effect;
    EXPECT_NE(effect.find(" +"), std::string::npos) << effect;  // at least one value it gives
    EXPECT_EQ(Host().PlainTextOf(Row(static_cast<int>(i)) + "/btnUpgrade"), Text("ui_skill_upgrade"));
  }
  Host().Click(Row(0) + "/btnUpgrade");
  Host().Click("Panels/CheckPanel/Box/btnOK");
  ASSERT_EQ(Host().TextOf(Row(0) + "/txtLv"), "Lv1");
  EXPECT_EQ(Host().PlainTextOf(Row(0) + "/btnUpgrade"), Text("ui_skill_level_up"));
  // The new label belongs to the learned skill alone; the row below, still at level 0, keeps
  // offering to learn.
  EXPECT_EQ(Host().PlainTextOf(Row(1) + "/btnUpgrade"), Text("ui_skill_upgrade"));
}
