#pragma once
// The side-by-side merge of two items: the first on the left, the second on
// the right and the result in the middle. Yes merges, no leaves both; either
// hides the panel and asks the page to refresh its list. The component sits
// on an object that stays active; `panel` is what shows and hides.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"

namespace Tolvane {

class AlloyPanel : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> panel;  // shown while open
  Engine::Ref<Engine::Image> imgItemLeft, imgItemMid, imgItemRight;
  Engine::Ref<Engine::Text> txtItemInfoLeft, txtItemInfoMid, txtItemInfoRight;
  Engine::Ref<Engine::Button> btnYes, btnNo;
  Engine::Ref<Vexlo::VxSpriteDict> itemImgDict;  // "ItemDict" when unset
  int64_t itemAUid = 0;
  int64_t itemBUid = 0;
  Engine::Event<> UpdateItemListEvent;

  void Open(int64_t itemAUid, int64_t itemBUid);
  void OnBtnYes();
  void OnBtnNo();
  bool IsOpen() const;

 protected:
  void Awake() override;

 private:
  void Hide();
};

}  // namespace Tolvane
