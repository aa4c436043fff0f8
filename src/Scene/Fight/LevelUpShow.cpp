#include "Scene/Fight/LevelUpShow.h"

#include "Engine/Core/GameObject.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Fighting/WalkRecord.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Fight {

void LevelUpShow::Awake() {
  Engine::Ref<LevelUpShow> self = this;
  WalkRecord::levelUpEvent().Add([self](int64_t, int64_t level) {
    if (self) self->Show(level);
  });
  FightingService::endFightingEvent().Add([self](FightingEndType) {
    if (self) self->Hide();
  });
  if (aniText)
    aniText->endAniEvent.Add([self](Engine::GameObject*) {
      if (self) self->Hide();
    });
}

void LevelUpShow::Show(int64_t level) {
  if (txtLevel) txtLevel->SetText(Vexlo::VxLanguageManager::GetLanguageText("ui_levelup", level));
  if (root) root->SetActive(true);
  if (aniText) {
    // With less motion the text stays where it appears and only fades, as
    // the damage numbers do; the band behind it only ever fades.
    aniText->constraints.freezePosition.y = ViewSettings::LessMotion();
    aniText->Replay();
  }
  if (aniGlow) aniGlow->Replay();
  AudioCtrl::PlaySound(SoundType::Alloy);
}

void LevelUpShow::Hide() {
  if (root) root->SetActive(false);
}

bool LevelUpShow::IsShowing() const { return root && root->ActiveInHierarchy(); }

}  // namespace Tolvane::Fight
