/*
 * Takes the character's name on first use and leads on to the lobby. The button and Enter in the
 * field both end in OnBtnLogin, which checks a typed name, saves it and changes the page. A player
 * who already has a name sees no field and goes straight through.
 */
#include "Tolvane/Lobby/LoginPage.h"

#include "Tolvane/Common/PageName.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Player/CharacterName.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

void LoginPage::OnInit() {
  Engine::Ref<LoginPage> self(this);
  if (btnLogin)
    btnLogin->onClick += [self] {
      if (self) self->OnBtnLogin();
    };
  if (inName) {
    // Enter in the field is the start button; a changed name drops the last refusal.
    inName->onSubmit += [self](const std::string&) {
      if (self) self->OnBtnLogin();
    };
    inName->onValueChanged += [self](const std::string&) {
      if (self && self->txtNameError) self->txtNameError->SetText("");
    };
    // A pasted character stays when a name holding it passes the rule.
    inName->pasteFilter = [](std::string_view point) {
      // The character is tried between two letters, so the rule meets it inside a name: "-" is
      // checked as "a-a". A space is let through without asking the rule.
      return point == " " || CheckCharacterName("a" + std::string(point) + "a").ok;
    };
  }
  if (remindPanel) remindPanel->RegisterClosedPanel();
  if (checkPanel) checkPanel->RegisterClosedPanel();
}

void LoginPage::OnStart() {
  if (PlayerService::IsEditName() && inName) inName->gameObject().SetActive(false);
  EquipService::Init();
}

void LoginPage::OnBtnLogin() {
  const bool asking = inName && inName->gameObject().ActiveSelf() && !PlayerService::IsEditName();
  if (asking) {
    const NameCheck check = CheckCharacterName(inName->GetText());
    if (!check.ok) {
      // The refusal text takes one argument at most: reasonArg if it is set, else a reasonText
      // that is not empty, else the key alone.
      if (txtNameError)
        txtNameError->SetText(
            check.reasonArg             ? Vexlo::VxLanguageManager::GetLanguageText(check.reasonKey, check.reasonArg)
            : !check.reasonText.empty() ? Vexlo::VxLanguageManager::GetLanguageText(check.reasonKey, check.reasonText)
                                        : Vexlo::VxLanguageManager::GetLanguageText(check.reasonKey));
      return;
    }
    if (txtNameError) txtNameError->SetText("");
    // Stores the name as the check returned it, not the text of the field.
    PlayerService::EditName(check.name);
  } else if (!PlayerService::IsEditName()) {
    return;  // no name and nowhere to type one
  }
  NextPage(PageName::PageLobby, true);
}

}  // namespace Tolvane
