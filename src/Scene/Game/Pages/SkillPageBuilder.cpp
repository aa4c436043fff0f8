/*
 * Builds the skill page's object tree and wires its components together; it fills in no player
 * data, so texts without a language key start empty. BuildSkillPage makes the root and head first,
 * then works down the page in fixed rectangles: career box, skill list, attribute list. Each of
 * the two lists gets one template row, created under a shared pool object, and its menu component
 * receives that row as objCopy and the pool as transPool.
 */
#include "Scene/Game/Pages/SkillPageBuilder.h"

#include "Engine/UI/LayoutElement.h"
#include "Scene/Game/RowGrowsWithText.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Skill/SkillScreen.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

// Blocks are inset by m on both sides: 1080 - 2 * 48 leaves w = 984.
constexpr float m = Theme::kMargin, w = Theme::kWidth - 2 * m;

// A skill row: name and level, and the button that asks to buy a level.
SkillMenuItem& SkillRowTemplate(Scene& scene, GameObject& pool) {
  GameObject& o = Box(scene, "Skill", pool, {0, 0, w, Theme::kRowHeight});
  UseSliced(o.AddComponent<Image>(), Theme::kSpriteRow);
  auto& item = o.AddComponent<SkillMenuItem>();
  item.txtName = &Label(scene, "txtName", o, {32, 8, 520, 72}, "", Theme::kTypeBody);
  // The effect line ends at 32 + 664 = 696, short of the button, whose left edge is at w - 260 =
  // 724.
  item.txtEffect = &Label(scene, "txtEffect", o, {32, 78, w - 320, 56}, "", Theme::kTypeSecondary,
                          TextAnchor::MiddleLeft, Theme::kTextDim);
  item.txtLv =
      &Label(scene, "txtLv", o, {560, 8, 160, 72}, "", Theme::kTypeNumber, TextAnchor::MiddleLeft, Theme::kTextAccent);
  GameObject& learn = Box(scene, "btnUpgrade", o, {w - 260, 10, 240, 120});
  UseSliced(learn.AddComponent<Image>(), Theme::kSpriteButton);
  auto& button = learn.AddComponent<Vexlo::VxButton>();
  // Only the sound is attached here; it plays on a click whatever else listens to the event.
  button.clickEvent += [] { AudioCtrl::PlaySound(SoundType::Button); };
  Text& caption = KeyLabel(scene, "Text", learn, {12, 0, 216, 120}, "ui_skill_upgrade", Theme::kTypeBody,
                           TextAnchor::MiddleCenter, Theme::kTextOnAccent);
  item.buttonCaption = caption.GetComponent<Vexlo::VxLanguageText>();
  item.button = &button;
  // The list has room for four rows of the plain height: its labels shrink
  // back to fit instead of the row growing.
  o.AddComponent<LayoutElement>().SetPreferredHeight(Theme::kRowHeight);
  return item;
}

// An attribute line: its name and value.
AttributeMenuItem& AttributeRowTemplate(Scene& scene, GameObject& pool) {
  constexpr float h = 60, inner = w - 32;
  GameObject& o = Box(scene, "Attribute", pool, {0, 0, inner, h});
  auto& item = o.AddComponent<AttributeMenuItem>();
  // Both labels take the row's full height h, because RowGrowsWithText stretches just the children
  // whose height matches the plain height given to GrowWithText.
  item.txtName = &Label(scene, "txtName", o, {16, 0, inner * 0.62f, h}, "", Theme::kTypeSecondary);
  item.txtValue = &Label(scene, "txtValue", o, {inner * 0.62f, 0, inner * 0.38f - 24, h}, "", Theme::kTypeSecondary,
                         TextAnchor::MiddleRight, Theme::kTextAccent);
  GrowWithText(o, h);
  return item;
}

// Both pictures sit centred in the box height of 340: 40 + 260 + 40 for the card, 30 + 280 + 30
// for the role. The texts start at 560, past the role picture's right edge at 530.
SkillCareerUi& CareerBox(Scene& scene, GameObject& page) {
  GameObject& box = Box(scene, "careerUi", page, {m, 190, w, 340});
  UseSliced(box.AddComponent<Image>(), Theme::kSpritePanel);
  auto& ui = box.AddComponent<SkillCareerUi>();
  Image& card = Fill(scene, "imgCareer", box, {32, 40, 195, 260}, {1, 1, 1, 1});
  card.SetPreserveAspect(true);
  ui.imgCareer = &card;
  Image& role = Fill(scene, "imgCareerRole", box, {250, 30, 280, 280}, {1, 1, 1, 1});
  role.SetPreserveAspect(true);
  ui.imgCareerRole = &role;
  ui.txtCareerName = &Label(scene, "txtCareerName", box, {560, 70, w - 600, 110}, "", Theme::kTypeTitle,
                            TextAnchor::MiddleLeft, Theme::kTextAccent);
  ui.txtCareerLv = &Label(scene, "txtCareerLv", box, {560, 190, w - 600, 80}, "", Theme::kTypeNumber);
  return ui;
}

}  // namespace

GameObject& BuildSkillPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageSkill);
  auto& skill = PageHead(scene, page, "ui_lobby_skill", &SkillPage::btnBack);
  skill.txtSkillPoints = &Label(scene, "txtSkillPoints", page, {700, m, Theme::kWidth - 700 - m, Theme::kTouch}, "",
                                Theme::kTypeSecondary, TextAnchor::MiddleRight, Theme::kTextDim);
  skill.careerUi = &CareerBox(scene, page);

  GameObject& pool = Hidden(scene, "Pool", page);
  KeyLabel(scene, "txtTaught", page, {m, 556, w, 56}, "ui_skill_taught", Theme::kTypeBody, TextAnchor::MiddleLeft,
           Theme::kTextAccent);
  // Four rows and three gaps give 4 * 140 + 3 * 16 = 608, so the list ends at 624 + 608 = 1232, 24
  // above attrTop. A change of row height or row count has to move attrTop as well.
  GameObject& skills = ItemRow(scene, "skillMenu", page, {m, 624, w, 4 * Theme::kRowHeight + 3 * 16}, true, 16);
  auto& skillMenu = skills.AddComponent<SkillMenu>();
  skillMenu.objCopy = &SkillRowTemplate(scene, pool);
  skillMenu.transPool = &pool.transform();
  skill.skillMenu = &skillMenu;

  constexpr float attrTop = 1256;
  KeyLabel(scene, "txtAttributes", page, {m, attrTop, w, 56}, "ui_skill_attributes", Theme::kTypeBody,
           TextAnchor::MiddleLeft, Theme::kTextAccent);
  // The list takes what is left above the bottom margin: 1920 - 1256 - 66 - 48 = 550, from 1322
  // down to 1872.
  GameObject& content = ScrollColumn(scene, "attributeList", page, {m, attrTop + 66, w, 1920 - attrTop - 66 - m}, 0);
  auto& attributes = content.AddComponent<AttributeMenu>();
  attributes.objCopy = &AttributeRowTemplate(scene, pool);
  attributes.transPool = &pool.transform();
  skill.attributeMenu = &attributes;
  return page;
}

}  // namespace Tolvane::Game
