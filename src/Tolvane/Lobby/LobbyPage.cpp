/*
 * Wires the lobby's buttons to their pages and the settings panel, and ties the music, the banner
 * and the top bar's refresh to opening the page. OnClose takes down the banner that OnOpen put up.
 */
#include "Tolvane/Lobby/LobbyPage.h"

#include "Tolvane/Ads/AdResidentBanner.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Lobby/PageLink.h"

namespace Tolvane {

void LobbyPage::OnInit() {
  const std::pair<Engine::Ref<Engine::Button>*, const char*> links[] = {
      {&buttonStart, PageName::PageMap},  {&buttonJob, PageName::PageCareer},  {&buttonSkill, PageName::PageSkill},
      {&buttonStore, PageName::PageShop}, {&buttonQuest, PageName::PageQuest}, {&buttonItem, PageName::PageEquip},
  };
  for (const auto& [button, page] : links)
    if (*button) (*button)->onClick += [name = std::string(page)] { GoToPage(name); };
  if (panSetting) panSetting->RegisterClosedPanel();
  Engine::Ref<PanSetting> setting = panSetting;
  if (buttonSetting)
    buttonSetting->onClick += [setting] {
      if (setting) setting->Open();
    };
}

void LobbyPage::OnStart() { SetHomePageIsThis(); }

void LobbyPage::OnOpen() {
  AudioCtrl::PlayMusic(MusicType::Lobby);
  AdResidentBanner::Open();
  // A bar that has not started is left alone, since its own Start calls Refresh.
  if (upUi && upUi->Started()) upUi->Refresh();
}

void LobbyPage::OnClose() { AdResidentBanner::Close(); }

}  // namespace Tolvane
