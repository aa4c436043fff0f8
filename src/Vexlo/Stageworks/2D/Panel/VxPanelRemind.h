#pragma once
// VxPanelRemind: a reminder that any tap dismisses. A tap on the background
// closes the panel once and then runs the shown record's cancelEvent and its
// okEvent (and their sounds), in that order. A record waiting in the queue,
// which the closing shows, is not touched by that tap.
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"

namespace Vexlo {

class VxPanelRemind : public VxPanel {
 protected:
  void OnClickBackground() override;
};

}  // namespace Vexlo
