#pragma once
// The quest screen: day and week tabs over the active quests, the selected
// quest's description, progress and reward, and the receive button (shown
// once the goal is reached, pressed once). A tab without quests says so.
// Quests waiting to be claimed come first in their tab, and each such row
// can be claimed from the row itself.
#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Quest/QuestService.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenuItem.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteEnum.h"

namespace Tolvane {

// The heading picture of the daily or weekly list.
class QuestTitle : public Vexlo::VxSpriteEnum<RunType> {};

class QuestMenuItem : public Vexlo::VxMenuItem<QuestService::Ptr> {
 public:
  Engine::Ref<Engine::Text> txtName;
  Engine::Ref<Engine::Text> txtProgress;  // "count / needed", or that it is done
  // Optional: shown in place of the progress while the quest waits to be
  // claimed; pressing it claims the row's quest on the page that lists it.
  Engine::Ref<Engine::Button> btnClaim;

 protected:
  void OnSet(const QuestService::Ptr& quest) override;

 private:
  bool claimWired_ = false;
};
class QuestMenu : public Vexlo::VxMenu<QuestMenuItem, QuestService::Ptr> {};

class QuestPage : public Vexlo::VxPage {
 public:
  Engine::Ref<Engine::Button> btnDay;
  Engine::Ref<Engine::Button> btnWeek;
  Engine::Ref<QuestTitle> questTitle;
  Engine::Ref<Engine::Text> txtQuestTitle;  // the tab's name on the heading picture
  Engine::Ref<QuestMenu> questMenu;
  Engine::Ref<Engine::Text> txtContent;
  Engine::Ref<Engine::Button> btnReceive;
  Engine::Ref<Engine::Text> txtReceive;
  Engine::Ref<Engine::Button> btnBack;
  Engine::Sprite tabOn, tabOff;  // the tab buttons' pictures, shown and not shown
  // The quest shown: a new, reset record until the first selection.
  QuestService::Ptr questTemp = std::make_shared<QuestSchema>();

  void OnBtnDay() { OnRunLoopMenu(RunType::DayLoop); }
  void OnBtnWeek() { OnRunLoopMenu(RunType::WeekLoop); }
  void OnRunLoopMenu(RunType runType);
  void OnUpdateContent(const QuestService::Ptr& quest);
  void OnReceive();
  // A row's claim button: shows the quest and claims it.
  void ClaimFromRow(const QuestService::Ptr& quest);
  RunType Shown() const { return shown_; }

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;

 private:
  void ShowTab(RunType runType);
  // What a claim paid, in the shared reward panel.
  static void ShowRewards(const QuestSchema& quest);
  RunType shown_ = RunType::DayLoop;
};

}  // namespace Tolvane
