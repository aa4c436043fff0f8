#pragma once
// The page on which the player picks one of the unlocked maps and the
// distance to walk: a carousel of five pictures centred on the selected map
// (left and right step through the maps, wrapping around), the selected map's
// description, and a slider for the distance. Start hands the distance to the
// fight service and opens the fight page.
#include <cstdint>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

namespace Tolvane::Map {

class MapPage : public Vexlo::VxPage {
 public:
  static constexpr int32_t DEFAULT_KM = 10;

  Engine::Ref<Engine::Image> imgMaps[5];
  Engine::Ref<Engine::Button> btnLeft;
  Engine::Ref<Engine::Button> btnRight;
  Engine::Ref<Engine::Text> txtContent;
  Engine::Ref<Engine::Button> btnStart;
  Engine::Ref<Engine::Button> btnBack;
  // The distance in kilometres; its range comes from the scene.
  Engine::Ref<Vexlo::VxScrollbar> scrollbarMoveEnd;
  static std::string OnScrollbarChanged(float single);
  void OnBtnStart();
  void OnUpdateMapInfo(int32_t mapInx);

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;
};

}  // namespace Tolvane::Map
