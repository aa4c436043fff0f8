#include "Tolvane/Lobby/PanSetting.h"

#include "Tolvane/Common/AudioCtrl.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

void PanSetting::OnAwake() {
  VxPanelRemind::OnAwake();
  Engine::Ref<PanSetting> self(this);
  if (scrollbarMusic)
    scrollbarMusic->UpdatePointNowEvent += [self](float v) {
      if (self) self->OnScrollBarMusic(v);
    };
  if (scrollbarSound)
    scrollbarSound->UpdatePointNowEvent += [self](float v) {
      if (self) self->OnScrollBarSound(v);
    };
  if (btnLanguage) btnLanguage->onClick += [] { Vexlo::VxLanguageManager::NextLanguage(); };
  if (btnCredits)
    btnCredits->onClick += [self] {
      if (self && self->creditsPanel) self->creditsPanel->Open();
    };
  if (creditsPanel) creditsPanel->RegisterClosedPanel();
}

void PanSetting::OnStart() {
  if (txtVer) txtVer->SetText(Vexlo::VxHelper::GetVersion("v"));
}

// The sliders show the stored volumes every time the panel opens.
void PanSetting::OnOpen() {
  VxPanelRemind::OnOpen();
  if (scrollbarMusic) scrollbarMusic->SetScrollPoint(AudioCtrl::MusicSize());
  if (scrollbarSound) scrollbarSound->SetScrollPoint(AudioCtrl::SoundSize());
}

void PanSetting::OnScrollBarMusic(float size) { AudioCtrl::SetMusicValue(size); }
void PanSetting::OnScrollBarSound(float size) { AudioCtrl::SetSoundValue(size); }

}  // namespace Tolvane
