/*
 * Shows the skills of the career in use and lets the player spend points on them. UpdateInfo reads
 * the services and fills the career box, the skill rows, the attribute list and the point count.
 * Pressing a row's button leads to OnUpgradeSkill, which opens a question with the preview text;
 * confirming it checks the points, upgrades through SkillService and calls UpdateInfo again. The
 * text functions compare values at two levels and write them in the language's number style.
 */
#include "Tolvane/Skill/SkillScreen.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Lobby/PageLink.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

// ---- the career box ----

void SkillCareerUi::Set(int64_t careerId) {
  if (!careerCardSpriteDict) careerCardSpriteDict = &Vexlo::VxSpriteDict::Get(SpritesName::JobCardOn);
  if (!careerRoleSpriteDict) careerRoleSpriteDict = &Vexlo::VxSpriteDict::Get(SpritesName::CareerRoleDict);
  // A career without a picture in the dictionary leaves the image as it is, hence the test before
  // Get; the role picture below works the same way.
  if (imgCareer && careerCardSpriteDict->Contains(careerId)) imgCareer->SetSprite(careerCardSpriteDict->Get(careerId));
  if (imgCareerRole && careerRoleSpriteDict->Contains(careerId))
    imgCareerRole->SetSprite(careerRoleSpriteDict->Get(careerId));
  // A locked career gives null here and is shown at level 1.
  const CareerService::Ptr career = CareerService::IsUnlockCareer(careerId) ? CareerService::Find(careerId) : nullptr;
  if (txtCareerLv)
    txtCareerLv->SetText(VxLanguageManager::GetLanguageText("ui_level_short", career ? career->CareerLv() : 1));
  if (txtCareerName) txtCareerName->SetText(TableManager::career().Find(careerId).Name());
}

// ---- the rows ----

void SkillMenuItem::OnSet(const SkillService::Ptr& skill) {
  if (txtName) txtName->SetText(TableManager::skill().Find(skill->skillId).Name());
  if (txtLv) txtLv->SetText(VxLanguageManager::GetLanguageText("ui_level_short", skill->skillLv));
  // The button disappears at level 10, so 9 is the last level that can still be raised from the
  // row.
  if (button) button->gameObject().SetActive(skill->skillLv < SkillSchema::LEVEL_MAX);
  if (txtEffect) txtEffect->SetText(SkillSummary(*skill));
  if (buttonCaption) {
    // Level 0 has its own caption. The call below applies the new key at once instead of at the
    // next language change.
    buttonCaption->keyName = skill->skillLv > 0 ? "ui_skill_level_up" : "ui_skill_upgrade";
    buttonCaption->OnChangeLanguage();
  }
}

void AttributeMenuItem::OnSet(const AttributeInfo& info) {
  if (txtName) txtName->SetText(info.name);
  if (txtValue)
    txtValue->SetText(Engine::LocalNumberText(
        info.isPer ? Engine::Format("{0}%", info.value * 100) : Engine::Format("{0}", info.value),
        Engine::Text::Language()));
}

// ---- the preview ----

namespace {
std::string ValueText(float v, bool isPer) {
  const std::string number = isPer ? Engine::Format("{0}%", v * 100) : Engine::Format("{0}", v);
  return Engine::LocalNumberText(number, Engine::Text::Language());
}

// "name: +now ➜ +next" for every attribute the next level changes.
void ChangeLines(std::string& text, const BasicValue& now, const BasicValue& next) {
  // Matched by name, so the two lists may differ in order and length; a name must occur only once
  // in a list, or the later entry replaces the earlier.
  std::map<std::string, AttributeInfo> before;
  for (const AttributeInfo& a : now.ToAttributes()) before[a.name] = a;
  for (const AttributeInfo& a : next.ToAttributes()) {
    const auto was = before.find(a.name);
    // An attribute the current level lacks counts as 0. Going from nothing to 0.25 reads +0% ➜
    // +25%, and equal values write no line.
    const float from = was == before.end() ? 0 : was->second.value;
    if (from == a.value) continue;
    text += a.name + Engine::LabelColon(Engine::Text::Language()) + "+" + ValueText(from, a.isPer) + " ➜ +" +
            ValueText(a.value, a.isPer) + "\n";
  }
}
}  // namespace

std::string SkillUpgradePreview(const SkillSchema& skill) {
  // The skill must be below LEVEL_MAX, because the text describes level + 1; OnUpgradeSkill checks
  // this before calling.
  const SkillTableData& r = TableManager::skill().Find(skill.skillId);
  const auto level = static_cast<int32_t>(skill.skillLv);
  std::string text = VxLanguageManager::GetLanguageText("ui_level_short", level) + " ➜ " +
                     VxLanguageManager::GetLanguageText("ui_level_short", level + 1) + "\n";
  // A triggerCount of -1 marks a passive skill. It gets no cast lines below, only the lasting
  // bonus.
  text += VxLanguageManager::GetLanguageText(r.triggerCount == -1 ? "skill_passive" : "skill_active") + "\n";
  // What a cast does: the row of the type at the level (nothing before the first).
  const SkillTableData* castNow = level > 0 ? TableManager::SkillRowAtLevel(r.skillType, level) : nullptr;
  const SkillTableData* castNext = TableManager::SkillRowAtLevel(r.skillType, level + 1);
  // Before the first level there is no cast row, so an empty BasicValue stands in for it. The
  // temporary lives until ChangeLines returns, which is long enough for its reference parameter.
  if (r.triggerCount != -1 && castNext)
    ChangeLines(text, castNow ? static_cast<const BasicValue&>(*castNow) : BasicValue{}, *castNext);
  // The passive bonus grows with every level bought.
  const BasicValue passive = r.GetPassiveBasicValue();
  // Collected apart from the main text, because the heading below is wanted only when the lasting
  // bonus really has lines.
  std::string lasting;
  ChangeLines(lasting, passive.GetMult(level), passive.GetMult(level + 1));
  // An active skill's lasting bonus is told apart from what its cast does.
  if (!lasting.empty() && r.triggerCount != -1)
    text += "\n" + VxLanguageManager::GetLanguageText("skill_bonus_always") + "\n";
  text += lasting;
  // The points owned come first, then the cost; both appear even when the points are too few,
  // since the refusal comes only on confirming.
  text += "\n" + VxLanguageManager::GetLanguageText("skill_upgrade_cost", CareerService::SkillPoints(), r.skillPoint);
  return text;
}

std::string SkillSummary(const SkillSchema& skill) {
  constexpr size_t kValuesShown = 1;  // one line on the row in every language; the question shows all
  const SkillTableData& r = TableManager::skill().Find(skill.skillId);
  // A skill not yet learned is described as at level 1, so its row shows what the first point
  // would buy.
  const auto level = static_cast<int32_t>(std::max<int64_t>(skill.skillLv, 1));
  const bool passive = r.triggerCount == -1;
  std::vector<AttributeInfo> values;
  if (!passive)
    if (const SkillTableData* cast = TableManager::SkillRowAtLevel(r.skillType, level))
      values = static_cast<const BasicValue&>(*cast).ToAttributes();
  // Serves passive skills, and also active ones whose cast row is absent or has no attributes;
  // those keep the active label.
  if (values.empty()) values = r.GetPassiveBasicValue().GetMult(level).ToAttributes();
  std::string text = VxLanguageManager::GetLanguageText(passive ? "ui_skill_kind_passive" : "ui_skill_kind_active");
  // With one value shown the result reads like "kind · name +25%"; the comma separator would come
  // into use only with a larger kValuesShown.
  for (size_t i = 0; i < values.size() && i < kValuesShown; ++i)
    text += (i == 0 ? " · " : ", ") + values[i].name + " +" + ValueText(values[i].value, values[i].isPer);
  return text;
}

// ---- the page ----

void SkillPage::OnInit() {
  if (btnBack) btnBack->onClick += [] { BackPage(); };
  Engine::Ref<SkillPage> self(this);
  if (skillMenu)
    skillMenu->clickEvent += [self](SkillService::Ptr skill) {
      if (self) self->OnUpgradeSkill(skill);
    };
}

void SkillPage::OnStart() { UpdateInfo(); }

void SkillPage::OnOpen() {
  // Read again on each opening, since the career, points or levels may have changed while another
  // page was shown.
  UpdateInfo();
  AudioCtrl::PlayMusic(MusicType::Lobby);
}

void SkillPage::UpdateInfo() {
  const int64_t careerId = CareerService::CareerUseId();
  if (careerId == 0) return;  // no career in use (a removed one): nothing to show
  if (careerUi) careerUi->Set(careerId);
  if (skillMenu) skillMenu->SetItems(SkillService::GetCareerSkills(careerId));
  if (attributeMenu) attributeMenu->SetItems(PlayerService::GatePlayerData().ToAttributes());
  if (txtSkillPoints)
    txtSkillPoints->SetText(VxLanguageManager::GetLanguageText("ui_skill_points") +
                            Engine::LabelColon(Engine::Text::Language()) +
                            Engine::LocalInteger(CareerService::SkillPoints(), Engine::Text::Language()));
}

void SkillPage::OnUpgradeSkill(const SkillService::Ptr& skill) {
  // Stops at the top level, so the preview is not asked for level 11.
  if (!skill || skill->skillLv >= SkillSchema::LEVEL_MAX) return;
  Vexlo::PanelData data;
  data.panelName = PanelName::CheckPanel;
  data.title = TableManager::skill().Find(skill->skillId).Name();
  data.content = SkillUpgradePreview(*skill);
  Engine::Ref<SkillPage> self(this);
  // The question keeps the two ids instead of the record, and the upgrade finds the skill by them
  // when the player confirms.
  const int64_t careerId = skill->careerId, skillId = skill->skillId;
  // CheckSubSkillPoint returns true when the points do not suffice. It is asked on confirming, so
  // it judges the points held at that moment.
  data.okEvent = [self, careerId, skillId] {
    // Too few points is a refusal the player can reach: say so, buy nothing.
    if (SkillService::CheckSubSkillPoint(skillId)) {
      const int32_t cost = TableManager::skill().Find(skillId).skillPoint;
      ShowMessage(VxLanguageManager::GetLanguageText("skill_lack_points", CareerService::SkillPoints(), cost));
      return;
    }
    try {
      // A refusal arrives as an exception; it is logged and shown to the player rather than
      // leaving the callback.
      SkillService::UpgradeSkill(careerId, skillId);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("SkillPage: the upgrade was refused: ") + e.what());
      ShowMessage(e.what());
    }
    // Runs after a failed upgrade too, so the page shows what is really stored. Only this redraw
    // needs the page; the upgrade itself goes ahead without it.
    if (self) self->UpdateInfo();
  };
  Vexlo::VxPanel::OpenPanel(std::move(data));
}

}  // namespace Tolvane
