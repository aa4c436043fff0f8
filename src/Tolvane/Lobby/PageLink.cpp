/*
 * Finds the target among the listed pages by its game object's name and switches to it; when none
 * matches, the "page_coming" text goes through ShowMessage, which opens the shared message panel
 * with it.
 */
#include "Tolvane/Lobby/PageLink.h"

#include "Tolvane/Common/PanelName.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

void GoToPage(const std::string& pageName) {
  for (Vexlo::VxPage* page : Vexlo::VxPage::pageList())
    if (page && page->gameObject().Name() == pageName) {
      Vexlo::VxPage::NextPage(pageName, true);
      return;
    }
  ShowMessage(Vexlo::VxLanguageManager::GetLanguageText("page_coming"));
}

void ShowMessage(const std::string& content) {
  Vexlo::PanelData data;
  data.panelName = PanelName::MessagePanel;
  data.content = content;
  Vexlo::VxPanel::OpenPanel(std::move(data));
}

}  // namespace Tolvane
