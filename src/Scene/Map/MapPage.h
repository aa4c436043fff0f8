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
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Text.h"
#include "Scene/Pages/ScreenPage.h"

namespace Tolvane::Map {

class MapPage : public Pages::ScreenPage {
 public:
  static constexpr int32_t DEFAULT_KM = 10;

  Engine::Ref<Engine::Image> imgMaps[5];
  Engine::Ref<Engine::Button> btnLeft;
  Engine::Ref<Engine::Button> btnRight;
  Engine::Ref<Engine::Text> txtContent;
  Engine::Ref<Engine::Button> btnStart;
  Engine::Ref<Engine::Button> btnBack;
  Engine::Ref<Engine::Scrollbar> scrollbarMoveEnd;
  Engine::Ref<Engine::Text> txtScrollbarValue;  // the slider's value text
  // The slider's range in kilometres (its 0..1 maps onto it).
  float kmLow = 1, kmHigh = 100;

  // The slider's value in kilometres.
  float ScrollbarKm() const;
  void SetScrollbarKm(float km);
  static std::string OnScrollbarChanged(float single);
  void OnBtnStart();
  void OnUpdateMapInfo(int32_t mapInx);

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;
};

}  // namespace Tolvane::Map
