#pragma once
// The store page: the diamond packages of the store table, each with its
// diamonds, its price and a badge for its bonus share. Choosing one starts a
// purchase through the purchase interface; a confirmed purchase credits the
// package's diamonds once (OnClickItem), a cancelled or failed one credits
// nothing and says so.
#include <cstdint>
#include <set>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Table/Data/StoreItemTableData.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenuItem.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"

namespace Tolvane {

class StoreMenuItem : public Vexlo::VxMenuItem<StoreItemTableData> {
 public:
  Engine::Ref<Engine::Text> txtPointCount;
  Engine::Ref<Engine::Text> txtNeedUS;
  Engine::Ref<Engine::Image> imgPack;  // optional: the package's picture
  Engine::Ref<Engine::Image> imgOverRate;
  Engine::Ref<Vexlo::VxSpriteDict> overRateSpriteDict;  // badges by bonus percentage

 protected:
  void OnSet(const StoreItemTableData& row) override;
};

class StoreMenu : public Vexlo::VxMenu<StoreMenuItem, StoreItemTableData> {};

class StorePage : public Vexlo::VxPage {
 public:
  Engine::Ref<StoreMenu> storeMenu;
  Engine::Ref<Engine::Button> btnBackPage;

  // Starts the purchase of the package (the store's confirmation decides).
  void BuyPack(const StoreItemTableData& row);
  // Credits the package's diamonds.
  void OnClickItem(const StoreItemTableData& row);
  void OnClickItem(int32_t index);

  // "US$0.99" from the cents of needUS.
  static std::string PriceText(const StoreItemTableData& row);

 protected:
  void OnInit() override;
  void OnStart() override;
};

}  // namespace Tolvane
