/*
 * Connects the settings panel's widgets to the audio, view and language settings. OnAwake adds all
 * the handlers once, OnStart fills the texts, and OnOpen sets the sliders. A press changes a
 * setting only; the labels follow when the change event or the language callback calls
 * ShowViewSettings.
 */
#include "Tolvane/Lobby/PanSetting.h"

#include "Engine/Core/GameObject.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

void PanSetting::OnAwake() {
  VxPanelRemind::OnAwake();
  // The handlers hold this reference and test it before use, because nothing here removes them and
  // the settings' events do not belong to the panel.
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
  if (btnTextSize) btnTextSize->onClick += [] { ViewSettings::NextTextSize(); };
  if (btnPalette) btnPalette->onClick += [] { ViewSettings::NextPalette(); };
  if (btnLessMotion) btnLessMotion->onClick += [] { ViewSettings::SetLessMotion(!ViewSettings::LessMotion()); };
  ViewSettings::changedEvent().Add([self] {
    if (self) self->ShowViewSettings();
  });
  // The labels are finished strings built from language keys, so a new language needs them built
  // again.
  Vexlo::VxLanguageManager::RegisterChangeLanguage([self] {
    if (self) self->ShowViewSettings();
  });
  if (btnCredits)
    btnCredits->onClick += [self] {
      if (self && self->creditsPanel) self->creditsPanel->Open();
    };
  if (creditsPanel) creditsPanel->RegisterClosedPanel();
}

void PanSetting::OnStart() {
  if (txtVer) txtVer->SetText(Vexlo::VxHelper::GetVersion("v"));
  ShowViewSettings();
}

void PanSetting::ShowViewSettings() {
  using Vexlo::VxLanguageManager;
  // A button that is not set, or that has no text below it, is passed over.
  auto show = [](Engine::Button* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->gameObject().GetComponentInChildren<Engine::Text>(true)) label->SetText(text);
  };
  show(btnTextSize.Get(), VxLanguageManager::GetLanguageText("ui_setting_text_size_value", ViewSettings::TextSize()));
  // The palette's number is part of the key: value 1 asks for "ui_setting_palette_1", so each
  // palette needs a text under its own number.
  show(btnPalette.Get(), VxLanguageManager::GetLanguageText(
                             "ui_setting_palette_" + std::to_string(static_cast<int>(ViewSettings::GetPalette()))));
  show(btnLessMotion.Get(),
       VxLanguageManager::GetLanguageText(ViewSettings::LessMotion() ? "ui_setting_on" : "ui_setting_off"));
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
