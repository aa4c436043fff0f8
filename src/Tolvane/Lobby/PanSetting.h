#pragma once
// The settings panel of the lobby: the music and sound sliders (the audio
// manager stores the volumes), the language button that steps through the
// game's languages (every shown text follows at once), the buttons that step
// through the text sizes and the palettes and switch less motion on and off
// (ViewSettings stores them; each button shows the choice in use), the version
// text and the credits button. A tap beside the box closes it.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

namespace Tolvane {

class PanSetting : public Vexlo::VxPanelRemind {
 public:
  Engine::Ref<Vexlo::VxScrollbar> scrollbarMusic;
  Engine::Ref<Vexlo::VxScrollbar> scrollbarSound;
  Engine::Ref<Engine::Button> btnLanguage;
  Engine::Ref<Engine::Button> btnTextSize;
  Engine::Ref<Engine::Button> btnPalette;
  Engine::Ref<Engine::Button> btnLessMotion;
  Engine::Ref<Engine::Text> txtVer;
  Engine::Ref<Engine::Button> btnCredits;    // opens creditsPanel
  Engine::Ref<Vexlo::VxPanel> creditsPanel;  // the credits of the game's data

  void OnScrollBarMusic(float size);
  void OnScrollBarSound(float size);
  // Shows the text size, palette and less motion in use on their buttons.
  void ShowViewSettings();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnOpen() override;
};

}  // namespace Tolvane
