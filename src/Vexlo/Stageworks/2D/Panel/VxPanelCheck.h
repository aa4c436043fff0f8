#pragma once
// VxPanelCheck: a question with confirm and cancel buttons. The cancel label
// comes from PanelData::txtCancel, else the text the widget had at creation.
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"

namespace Vexlo {

class VxPanelCheck : public VxPanel {
 public:
  Engine::Ref<Engine::Button> btnCancel;  // optional
  Engine::Ref<Engine::Text> txtCancel;    // optional

 protected:
  void OnAwake() override;
  void OnOpen() override;
};

}  // namespace Vexlo
