#include "Vexlo/Stageworks/Language/VxLanguageText.h"

#include "Engine/Core/Error.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Vexlo {

void VxLanguageText::Awake() {
  txtLanguage = GetComponent<Engine::Text>();
  if (!txtLanguage) throw Engine::Error("Can not find txtLanguage, nodeObject.name = " + Name());
  // The callback lives as long as the manager; it must not outlive this
  // component, so it looks the component up through a weak handle.
  Engine::Ref<VxLanguageText> self(this);
  VxLanguageManager::RegisterChangeLanguage([self] {
    if (VxLanguageText* text = self.Get()) text->OnChangeLanguage();
  });
  if (keyName.empty()) keyName = Name();
}

void VxLanguageText::Start() { OnChangeLanguage(); }

void VxLanguageText::OnChangeLanguage() {
  if (txtLanguage) txtLanguage->SetText(VxLanguageManager::GetLanguageText(keyName));
}

}  // namespace Vexlo
