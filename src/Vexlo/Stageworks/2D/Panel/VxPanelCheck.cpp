/*
 * Binds the optional cancel button to the inherited cancel handler and, at each opening, fills its
 * label through the cancel formatter.
 */
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"

namespace Vexlo {

void VxPanelCheck::OnAwake() {
  if (txtCancel) defaultCancelName = txtCancel->GetText();
  if (btnCancel) btnCancel->onClick += [this] { OnCancel(); };
}

void VxPanelCheck::OnOpen() {
  if (panData() && txtCancel) txtCancel->SetText(FormatCancelText(panData()->txtCancel.value_or(defaultCancelName)));
}

}  // namespace Vexlo
