// Skills: records made when a career is first used, levels bought with free
// points up to 10, the passive totals, the fight list and the upgrade preview.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Skill/SkillService.h"

using namespace Tolvane;
using ProgressionFixture::ErrorOf;
using ProgressionFixture::Game;
using ProgressionFixture::Snapshot;
using TestSupport::store;

namespace {
class Skill : public Game {
 protected:
  // Enough free points for anything: the root at level 10 (10 points).
  static void Rich() { CareerService::UpdateCareer(100000, 100); }
  static SkillService::Ptr Record(int64_t careerId, int64_t skillId) {
    return SkillService::skillSet().Find(
        [&](const SkillSchema& s) { return s.careerId == careerId && s.skillId == skillId; });
  }
};
}  // namespace

TEST_F(Skill, RecordsAreMadeOncePerCareerAndSkill) {
  SkillService::UnlockCareerSkills(100000);  // made at the first start already
  SkillService::UnlockCareerSkills(100000);
  EXPECT_EQ(SkillService::skillSet().Count(), 2);
  EXPECT_EQ(store().Get("SkillSchema"), R"({"dataAr":["2","3"]})");
  EXPECT_EQ(store().Get("SkillSchema:2"), R"({"skillUid":2,"careerId":100000,"skillId":1001,"skillLv":0})");
  SkillService::UnlockCareerSkills(110000);  // type 1 again (same row, own record) and type 3
  EXPECT_EQ(SkillService::skillSet().Count(), 4);
  EXPECT_EQ(Record(110000, 1001)->skillUid, 4);
  EXPECT_EQ(SkillService::GetSkillName(1001), "Twin Shot Lv1");
}

TEST_F(Skill, BuyingLevelsUpToTen) {
  Rich();
  const int32_t points = CareerService::SkillPoints();
  EXPECT_FALSE(SkillService::CheckSubSkillPoint(2001));
  for (int lv = 1; lv <= 9; ++lv) ASSERT_TRUE(SkillService::UpgradeSkill(100000, 2001));
  EXPECT_EQ(Record(100000, 2001)->skillLv, 9);
  EXPECT_TRUE(SkillService::UpgradeSkill(100000, 2001));  // 9 -> 10
  EXPECT_EQ(Record(100000, 2001)->skillLv, 10);
  EXPECT_EQ(CareerService::SkillPoints(), points - 10);
  EXPECT_TRUE(SkillService::CheckSubSkillPoint(2001));  // none left
  const auto before = Snapshot();
  EXPECT_FALSE(SkillService::UpgradeSkill(100000, 2001));  // full: nothing spent, nothing raised
  EXPECT_EQ(CareerService::SkillPoints(), points - 10);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(store().Get("SkillSchema:3"), R"({"skillUid":3,"careerId":100000,"skillId":2001,"skillLv":10})");
}

TEST_F(Skill, SpentPointsAreCountedAgainAfterARestart) {
  Rich();
  for (int i = 0; i < 3; ++i) SkillService::UpgradeSkill(100000, 1001);  // 2 points a level
  EXPECT_EQ(SkillService::GetUsedSkillPointTotal(), 6);
  EXPECT_EQ(CareerService::SkillPoints(), 4);
  Restart();
  EXPECT_EQ(SkillService::GetUsedSkillPointTotal(), 6);
  EXPECT_EQ(CareerService::SkillPoints(), 4);
}

TEST_F(Skill, RefusalsAndUnknownIdsChangeNothing) {
  EXPECT_EQ(CareerService::SkillPoints(), 1);  // the first start is made
  const auto fresh = Snapshot();
  EXPECT_EQ(ErrorOf([] { SkillService::UpgradeSkill(100000, 1001); }), "此技能不夠扣除, pointSub = 2, SkillPoints = 1");
  EXPECT_EQ(CareerService::SkillPoints(), 1);
  EXPECT_EQ(Snapshot(), fresh);

  // A skill without a record yet is bought with the last point: its record is made at level 1.
  EXPECT_TRUE(SkillService::UpgradeSkill(120000, 4001));
  EXPECT_EQ(Record(120000, 4001)->skillLv, 1);
  const auto spent = Snapshot();
  // With no point left the missing record is not made either.
  EXPECT_EQ(ErrorOf([] { SkillService::UpgradeSkill(110000, 3001); }), "此技能不夠扣除, pointSub = 1, SkillPoints = 0");
  EXPECT_EQ(Record(110000, 3001), nullptr);
  EXPECT_EQ(ErrorOf([] { SkillService::UpgradeSkill(999999, 1001); }), "靜態表找不到此兵種編號, carrerId = 999999");
  EXPECT_EQ(ErrorOf([] { SkillService::UpgradeSkill(100000, 7777); }), "靜態表找不到此技能編號, skillId = 7777");
  EXPECT_EQ(ErrorOf([] { SkillService::CheckSubSkillPoint(7777); }), "靜態表找不到此技能編號, skillId = 7777");
  EXPECT_EQ(Snapshot(), spent);
  EXPECT_EQ(CareerService::SkillPoints(), 0);
}

TEST_F(Skill, PassiveLevelsAddToTheAttributesAndStayOutOfTheFight) {
  Rich();
  for (int i = 0; i < 3; ++i) SkillService::UpgradeSkill(100000, 2001);
  SkillService::UpgradeSkill(100000, 1001);  // active: its base values are 0
  const BasicValue& total = SkillService::GetTotalBasicValue();
  EXPECT_EQ(total.hpMax, 30);
  EXPECT_EQ(total.physicsAtk, 3);
  EXPECT_FLOAT_EQ(total.critRate, 0.06f);
  EXPECT_EQ(SkillService::GetFightingSkillIds(), std::vector<int64_t>{1001});
  // A second career teaching type 1: one more record, still one id in the fight list.
  SkillService::UnlockCareerSkills(110000);
  EXPECT_EQ(SkillService::GetFightingSkillIds(), (std::vector<int64_t>{1001, 3001}));
}

TEST_F(Skill, TheUpgradePreview) {
  CareerService::UpdateCareer(100000, 40);  // 4 free points
  SkillSchema skill;
  skill.careerId = 100000;
  skill.skillId = 1001;
  skill.skillLv = 1;
  // Row 1001 against row 1002: the values that are 0 in the next row have no line.
  EXPECT_EQ(skill.UpgradeContent(),
            "Lv1 ➜ Lv2\n"
            "觸發類型：主動技能\n"
            "次數：+1 ➜ +2\n\n"
            "血量：+5 ➜ +5\n"  // a value above the check value is listed even when it does not grow
            "物理攻擊：+3 ➜ +6\n"
            "暴擊機率%： +5% ➜ +10%\n"
            "\n"
            "\n"
            "目前擁有 4AP, 消耗2AP");
  skill.skillId = 2001;  // passive; next row 2002
  EXPECT_EQ(skill.UpgradeContent(),
            "Lv1 ➜ Lv2\n"
            "觸發類型：常駐技能\n"
            "\n"
            "\n"
            "基礎血量：+10 ➜ +20\n"
            "\n"
            "目前擁有 4AP, 消耗1AP");
  skill.skillId = 4001;  // the last row: compared with itself
  EXPECT_EQ(skill.UpgradeContent(), "Lv1 ➜ Lv2\n觸發類型：主動技能\n\n換匣： +50% ➜ +50%\n\n\n目前擁有 4AP, 消耗1AP");
}

TEST_F(Skill, LineFormatters) {
  EXPECT_EQ(SkillSchema::ToString("血量", 0, 0, 0), "");
  EXPECT_EQ(SkillSchema::ToString("血量", 5, 5, 5), "");
  EXPECT_EQ(SkillSchema::ToString("血量", 0, 5, 5), "血量：+5 ➜ +5\n");
  EXPECT_EQ(SkillSchema::ToString("血量", 0, 5, 8), "血量：+5 ➜ +8\n");
  EXPECT_EQ(SkillSchema::ToString("命中%", 0.0f, 0.05f, 0.1f, true), "命中%： +5% ➜ +10%\n");
  EXPECT_EQ(SkillSchema::ToString("射速", 0.0f, 0.5f, 1.5f, false), "射速：+0.5 ➜ +1.5\n");
  EXPECT_EQ(SkillSchema::ToString("射速", 2.0f, 0.5f, 1.5f, true), "");
  EXPECT_EQ(SkillSchema::ToString(SkillTriggerType::RoundStart), "回合開始");
  EXPECT_EQ(SkillSchema::ToString(SkillTriggerType::SelfAttack), "自己攻擊");
  EXPECT_EQ(SkillSchema::ToString(SkillTriggerType::SelfHurt), "自己防禦");
  EXPECT_EQ(SkillSchema::ToString(SkillTriggerType::NULL_), "永久生效");
}
