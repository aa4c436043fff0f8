/*
 * Looks for a new day at the start and then about once a second, and opens the message panel when
 * NewDayNotice reports one.
 */
#include "Scene/Game/Feedback/NewDayWatch.h"

#include <string>

#include "Engine/Core/Time.h"
#include "Tolvane/Common/NewDayNotice.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Game {

void NewDayWatch::Start() { Look(); }

void NewDayWatch::Update() {
  // Unscaled time keeps the looks coming at the same pace when the game's time is slowed or
  // stopped.
  sinceLook_ += Engine::Time::UnscaledDeltaTime();
  if (sinceLook_ < kLookSeconds) return;
  sinceLook_ = 0;
  Look();
}

void NewDayWatch::Look() {
  // These checks come before CheckNewDay, so a look at an unsuitable moment never asks it, and a
  // later look can.
  if (!PlayerService::IsEditName()) return;
  const std::string page = Vexlo::VxPage::PageNameCurrent();
  if (page == PageName::PageFighting || page == PageName::PageLogin) return;
  if (!NewDayNotice::CheckNewDay()) return;
  using Vexlo::VxLanguageManager;
  Vexlo::VxPanel::OpenPanel({.panelName = std::string(PanelName::MessagePanel),
                             .title = VxLanguageManager::GetLanguageText("ui_new_day_title"),
                             .content = VxLanguageManager::GetLanguageText("ui_new_day")});
}

}  // namespace Tolvane::Game
