/*
 * Builds the quest page from top to bottom: day and week tabs, period heading, quest list, text
 * box and receive button. The list is filled at run time: QuestRowTemplate makes one row in a
 * hidden pool, and QuestMenu gets it as the object to copy, along with the pool and the toggle
 * group. QuestPage receives the remaining widgets and both tab sprites.
 */
#include "Scene/Game/Pages/QuestPageBuilder.h"

#include "Engine/UI/LayoutElement.h"
#include "Scene/Game/RowGrowsWithText.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Quest/QuestScreen.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

constexpr float m = Theme::kMargin, w = Theme::kWidth - 2 * m, kRow = Theme::kRowHeight;

// A quest row: its name and progress; the selected row is lit.
QuestMenuItem& QuestRowTemplate(Scene& scene, GameObject& pool) {
  GameObject& o = Box(scene, "Quest", pool, {0, 0, w, kRow});
  Image& back = o.AddComponent<Image>();
  UseSliced(back, Theme::kSpriteRow);
  // The button and the toggle share one object: the button plays the click sound, the toggle
  // switches the sprite of the row's background.
  auto& button = o.AddComponent<Vexlo::VxButton>();
  button.clickEvent += [] { AudioCtrl::PlaySound(SoundType::Button); };
  auto& toggle = o.AddComponent<Vexlo::VxToggleImage>();
  toggle.imgThis = &back;
  // The off sprite is the one the background already has, so a new row looks unselected from the
  // start.
  toggle.offSprite = Sprite::Load(Theme::kSpriteRow);
  toggle.onSprite = Sprite::Load(Theme::kSpriteRowOn);
  auto& item = o.AddComponent<QuestMenuItem>();
  item.button = &button;
  item.toggle = &toggle;
  // The name ends at w - 268 and the progress starts at w - 260, which leaves 8 between them.
  item.txtName = &Label(scene, "txtName", o, {32, 0, w - 300, kRow}, "", Theme::kTypeBody);
  item.txtProgress = &Label(scene, "txtProgress", o, {w - 260, 0, 228, kRow}, "", Theme::kTypeSecondary,
                            TextAnchor::MiddleRight, Theme::kTextAccent);
  GrowWithText(o, kRow);
  return item;
}

}  // namespace

GameObject& BuildQuestPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageQuest);
  auto& quest = PageHead(scene, page, "ui_lobby_quest", &QuestPage::btnBack);

  const float tab = (w - Theme::kGap) / 2;
  quest.btnDay = &TextButton(scene, "btnDay", page, {m, 196, tab, 120}, "ui_quest_day", Theme::kButtonQuiet);
  quest.btnWeek =
      &TextButton(scene, "btnWeek", page, {m + tab + Theme::kGap, 196, tab, 120}, "ui_quest_week", Theme::kButtonQuiet);

  // Tabs: the shown one lit (and not pressable), the other plain.
  quest.tabOn = Sprite::Load(Theme::kSpriteTabOn);
  // The page keeps both sprites to mark the shown tab; the loop below starts both tabs with the
  // plain one.
  quest.tabOff = Sprite::Load(Theme::kSpriteTab);
  for (Button* b : {quest.btnDay.Get(), quest.btnWeek.Get()}) {
    UseSliced(*b->GetComponent<Image>(), Theme::kSpriteTab);
    // The shown tab is disabled, and a disabled button is normally tinted; white keeps its lit
    // sprite at full colour.
    b->colors.disabled = {1, 1, 1, 1};
  }

  GameObject& heading = Box(scene, "questTitle", page, {220, 340, 640, 128});
  Image& picture = heading.AddComponent<Image>();
  picture.SetType(ImageType::Sliced);
  auto& title = heading.AddComponent<QuestTitle>();
  title.imgThis = &picture;
  // The heading picture is looked up by run type, so a further period needs its own entry here.
  title.typeSpriteAr = {{RunType::DayLoop, Sprite::Load("Sprites/UI/quest_title_day")},
                        {RunType::WeekLoop, Sprite::Load("Sprites/UI/quest_title_week")}};
  quest.questTitle = &title;
  quest.txtQuestTitle = &Label(scene, "txtTitle", heading, {120, 0, 400, 128}, "", Theme::kTypeBody,
                               TextAnchor::MiddleCenter, Theme::kText);

  GameObject& pool = Hidden(scene, "Pool", page);
  // Room for five rows and the four gaps of 12 between them. The list starts at 496 and the text
  // box at 1280, so kRow can be at most 147 before the two overlap.
  GameObject& list = ItemRow(scene, "questMenu", page, {m, 496, w, 5 * kRow + 4 * 12}, true, 12);
  auto& group = list.AddComponent<Vexlo::VxToggleGroup>();
  group.isClickOff = false;
  auto& menu = list.AddComponent<QuestMenu>();
  // The template stays in the hidden pool and is not a list entry itself.
  menu.objCopy = &QuestRowTemplate(scene, pool);
  menu.transPool = &pool.transform();
  menu.toggleGroup = &group;
  quest.questMenu = &menu;

  // Measured up from the bottom of a 1920 high page: the 150 high button ends one margin above the
  // edge, and the text box takes what is left between contentTop and the button, less one gap.
  constexpr float contentTop = 1280, receiveTop = 1920 - m - 150;
  GameObject& box = Box(scene, "Content", page, {m, contentTop, w, receiveTop - contentTop - Theme::kGap});
  UseSliced(box.AddComponent<Image>(), Theme::kSpriteInset);
  quest.txtContent = &Label(scene, "txtContent", box, {32, 24, w - 64, receiveTop - contentTop - Theme::kGap - 48}, "",
                            Theme::kTypeBody, TextAnchor::UpperLeft);
  Button& receive = TextButton(scene, "btnReceive", page, {240, receiveTop, 600, 150}, "");
  quest.btnReceive = &receive;
  // The caption is handed over separately so that the page can change it along with the state of
  // the reward.
  quest.txtReceive = receive.GetComponentInChildren<Text>();
  return page;
}

}  // namespace Tolvane::Game
