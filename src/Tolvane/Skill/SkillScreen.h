#pragma once
// The skill screen: the career in use (card, portrait, level), the skills it
// teaches with their bought levels, and the player's full attribute list.
// A skill's button asks with a preview of the next level; confirming buys
// one level, or says why it cannot (too few points) instead of failing.
//
// Sections: the career box (SkillCareerUi), the rows (SkillMenuItem,
// AttributeMenuItem and their menus), the preview, the page (SkillPage).
#include <cstdint>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Skill/SkillService.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenuItem.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"

namespace Tolvane {

// ---- the career box ----
class SkillCareerUi : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> imgCareer;
  Engine::Ref<Engine::Text> txtCareerLv;
  Engine::Ref<Engine::Image> imgCareerRole;
  Engine::Ref<Vexlo::VxSpriteDict> careerCardSpriteDict;  // "JobCardOn" when unset
  Engine::Ref<Vexlo::VxSpriteDict> careerRoleSpriteDict;  // "CareerRoleDict" when unset
  Engine::Ref<Engine::Text> txtCareerName;

  void Set(int64_t careerId);
};

// ---- the rows ----
class SkillMenuItem : public Vexlo::VxMenuItem<SkillService::Ptr> {
 public:
  Engine::Ref<Engine::Text> txtName;
  Engine::Ref<Engine::Text> txtLv;
  Engine::Ref<Engine::Text> txtEffect;               // optional: what the skill does (SkillSummary)
  Engine::Ref<Vexlo::VxLanguageText> buttonCaption;  // optional: Learn, or Upgrade once learned

 protected:
  void OnSet(const SkillService::Ptr& skill) override;
};
class SkillMenu : public Vexlo::VxMenu<SkillMenuItem, SkillService::Ptr> {};

class AttributeMenuItem : public Vexlo::VxMenuItem<AttributeInfo> {
 public:
  Engine::Ref<Engine::Text> txtName;
  Engine::Ref<Engine::Text> txtValue;

 protected:
  void OnSet(const AttributeInfo& info) override;
};
class AttributeMenu : public Vexlo::VxMenu<AttributeMenuItem, AttributeInfo> {};

// ---- the preview ----
// The next level of a skill in the current language: the levels, the kind,
// every value that changes ("name: +now ➜ +next") and the points line.
std::string SkillUpgradePreview(const SkillSchema& skill);
// What the skill does, in one short line: its kind and its first value at
// its level (at level 1 before it is learned), "Passive · Max HP +20".
std::string SkillSummary(const SkillSchema& skill);

// ---- the page ----
class SkillPage : public Vexlo::VxPage {
 public:
  Engine::Ref<SkillCareerUi> careerUi;
  Engine::Ref<SkillMenu> skillMenu;
  Engine::Ref<AttributeMenu> attributeMenu;
  Engine::Ref<Engine::Button> btnBack;
  Engine::Ref<Engine::Text> txtSkillPoints;

  void UpdateInfo();
  void OnUpgradeSkill(const SkillService::Ptr& skill);

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;
};

}  // namespace Tolvane
