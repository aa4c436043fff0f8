/*
 * Treats a background tap as confirm and cancel together, holding the dismissed record because
 * Close may already show the next queued one.
 */
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"

namespace Vexlo {

void VxPanelRemind::OnClickBackground() {
  const PanelDataPtr shown = panData();
  OnOk();
  Close();
  if (shown->cancelEvent) shown->cancelEvent();
  if (shown->txtSoundCancel) playSoundEvent().Raise(*shown->txtSoundCancel);
  if (shown->okEvent) shown->okEvent();
  if (shown->txtSoundOk) playSoundEvent().Raise(*shown->txtSoundOk);
}

}  // namespace Vexlo
