/*
 * Builds the career page from top to bottom: head, breadcrumb, two rows of career cards and the
 * info box. Both rows are menus that share one hidden card template and one pool, so the template
 * must exist before either menu is made. The breadcrumb's size comes from the career table, which
 * is read while the page is built. The page's fields are filled as the parts are made, and the
 * check panel is borrowed from the shared panels.
 */
#include "Scene/Game/Pages/CareerPageBuilder.h"

#include <algorithm>

#include "Engine/UI/LayoutElement.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Career/CareerScreen.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

// The picture takes the upper 240 units of the item's 460; the name and the level line share the
// rest.
constexpr float kCardW = 240, kCardH = 240, kItemH = 460;

// The card template: the in-use frame (shown by the item's toggle), the
// card picture, the name and the level line.
CareerMenuItem& CardTemplate(Scene& scene, GameObject& pool) {
  GameObject& o = Box(scene, "Card", pool, {0, 0, kCardW, kItemH});
  Image& hit = o.AddComponent<Image>();
  hit.SetColor({0, 0, 0, 0});  // takes the pointer; the pictures draw the card
  auto& button = o.AddComponent<Vexlo::VxButton>();
  button.clickEvent += [] { AudioCtrl::PlaySound(SoundType::Button); };
  // Reaches 12 units past the card on each side. It is made before the picture and the texts so
  // that they are drawn over it.
  GameObject& frame = Box(scene, "imgInUse", o, {-12, -12, kCardW + 24, kItemH + 24});
  UseSliced(frame.AddComponent<Image>(), Theme::kSpriteRowOn);
  frame.GetComponent<Image>()->SetRaycastTarget(false);
  // The toggle sits on a small object without a picture; what the player sees of it is the frame
  // it opens.
  GameObject& mark = Box(scene, "InUseToggle", o, {0, 0, 1, 1});
  auto& toggle = mark.AddComponent<Vexlo::VxToggleObject>();
  toggle.objOpen = &frame;
  auto& item = o.AddComponent<CareerMenuItem>();
  item.button = &button;
  item.toggle = &toggle;
  Image& card = Fill(scene, "imgCard", o, {0, 0, kCardW, kCardH}, {1, 1, 1, 1});
  card.SetPreserveAspect(true);
  item.imgCard = &card;
  item.txtName =
      &Label(scene, "txtName", o, {0, kCardH + 2, kCardW, 96}, "", Theme::kTypeSecondary, TextAnchor::MiddleCenter);
  item.txtLv = &Label(scene, "txtLv", o, {0, kCardH + 100, kCardW, kItemH - kCardH - 100}, "", Theme::kTypeMin, TextAnchor::MiddleCenter,
                      Theme::kTextDim);
  // Tells a layout group how wide the card should be, as the card's own rectangle does not give it
  // a preferred width.
  o.AddComponent<LayoutElement>().SetPreferredWidth(kCardW);
  return item;
}

// Makes one row whose menu copies the given card. Both rows pass the same card and pool, so a
// change to the template shows in both.
CareerMenu& CardMenu(Scene& scene, const std::string& name, GameObject& page, GameObject& pool, Rect rect,
                     CareerMenuItem& card) {
  GameObject& row = ItemRow(scene, name, page, rect, false, 36);
  auto& menu = row.AddComponent<CareerMenu>();
  menu.objCopy = &card;
  menu.transPool = &pool.transform();
  return menu;
}

// One label per level of the tree the table reaches.
void Breadcrumb(Scene& scene, Vexlo::VxBreadcrumb& crumb) {
  // Index counts from 0, so a highest index of 4 gives five labels. Starting at 1 keeps one label,
  // and a divisor above zero, when the table has no rows.
  int levels = 1;
  for (const auto& row : TableManager::career().Rows()) levels = std::max(levels, row->Index() + 1);
  constexpr float m = Theme::kMargin, gap = 4;
  // The gaps are taken off first, so the labels together fill the width between the margins
  // whatever their number.
  const float width = (Theme::kWidth - 2 * m - (levels - 1) * gap) / levels;
  for (int i = 0; i < levels; ++i) {
    Button& b = TextButton(scene, "label" + std::to_string(i), crumb.gameObject(), {i * (width + gap), 0, width, 120},
                           "", i == 0 ? Theme::kButton : Theme::kButtonQuiet);
    Text* text = b.GetComponentInChildren<Text>();
    text->SetFontSize(Theme::kTypeSecondary);
    // Five labels share the row: the caption takes nearly all of its label
    // (a ten-letter name fits whole at the least size).
    text->rectTransform()->Stretch({0, 6}, {0, 6});
    // Labels are added in order of level, so the place in labelList is the level.
    Vexlo::BreadcrumbLabel label;
    label.btnLabel = &b;
    label.txtName = text;
    crumb.labelList.push_back(label);
  }
}

}  // namespace

GameObject& BuildCareerPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageCareer);
  auto& career = PageHead(scene, page, "ui_lobby_career", &CareerPage::btnBack);
  constexpr float m = Theme::kMargin, w = Theme::kWidth - 2 * m;
  career.txtSkillPoints = &Label(scene, "txtSkillPoints", page, {700, m, Theme::kWidth - 700 - m, Theme::kTouch}, "",
                                 Theme::kTypeSecondary, TextAnchor::MiddleRight, Theme::kTextDim);

  GameObject& crumb = Box(scene, "breadcrumb", page, {m, 200, w, 120});
  auto& breadcrumb = crumb.AddComponent<Vexlo::VxBreadcrumb>();
  Breadcrumb(scene, breadcrumb);
  career.breadcrumb = &breadcrumb;

  // The template and the spare cards live here, out of sight.
  GameObject& pool = Hidden(scene, "Pool", page);
  CareerMenuItem& card = CardTemplate(scene, pool);
  KeyLabel(scene, "txtNow", page, {m, 350, w, 56}, "ui_career_now", Theme::kTypeBody, TextAnchor::MiddleLeft,
           Theme::kTextAccent);
  // The row ends at 420 + 460 = 880, 10 units above the next caption; the second row ends at 1420,
  // 10 above the info box. A taller card needs these places moved.
  career.nowMenu = &CardMenu(scene, "nowMenu", page, pool, {m, 420, w, kItemH}, card);
  KeyLabel(scene, "txtNext", page, {m, 890, w, 56}, "ui_career_next", Theme::kTypeBody, TextAnchor::MiddleLeft,
           Theme::kTextAccent);
  career.nextMenu = &CardMenu(scene, "nextMenu", page, pool, {m, 960, w, kItemH}, card);

  GameObject& info = Box(scene, "infoUi", page, {m, 1430, w, 1920 - 1430 - m});
  UseSliced(info.AddComponent<Image>(), Theme::kSpritePanel);
  auto& infoUi = info.AddComponent<CareerInfoUi>();
  infoUi.txtTitle = &Label(scene, "txtTitle", info, {32, 20, w - 64, 80}, "", Theme::kTypeBody, TextAnchor::MiddleLeft,
                           Theme::kTextAccent);
  // Starts 110 units down, under the title, and ends 24 above the bottom of the box (134 = 110 +
  // 24).
  infoUi.txtContent = &ScrollText(scene, "txtContent", info, {24, 110, w - 48, 1920 - 1430 - m - 134});
  career.infoUi = &infoUi;
  // The shared panels must already be built, as BuildGameScene does before it builds the pages:
  // both the panel and its component are looked up here.
  career.checkOpenPanel = build.panels->Find(PanelName::CheckPanel)->GetComponent<Vexlo::VxPanelCheck>();
  return page;
}

}  // namespace Tolvane::Game
