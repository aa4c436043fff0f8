#pragma once
// The career screen: a breadcrumb over the career tree, the selected career
// with its siblings and its successors as cards, and an info panel with the
// selected career's level, name and description. Choosing a career that is
// not in use asks first; opening one for the first time costs 10 points. A
// successor that is still locked says so instead of asking.
//
// Sections: the card (CareerMenuItem, CareerMenu), the info panel
// (CareerInfoUi), the page (CareerPage).
#include <cstdint>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Career/CareerService.h"
#include "Vexlo/Stageworks/2D/Breadcrumb/VxBreadcrumb.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenuItem.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"

namespace Tolvane {

// ---- the card ----
class CareerMenuItem : public Vexlo::VxMenuItem<CareerService::Ptr> {
 public:
  Engine::Ref<Engine::Image> imgCard;
  Engine::Ref<Vexlo::VxSpriteDict> spriteOnDict;   // "JobCardOn" when unset
  Engine::Ref<Vexlo::VxSpriteDict> spriteOffDict;  // "JobCardOff" when unset
  Engine::Ref<Engine::Text> txtName;
  Engine::Ref<Engine::Text> txtLv;  // "Lv {0}", or that the career is locked

 protected:
  void OnSet(const CareerService::Ptr& career) override;
};

class CareerMenu : public Vexlo::VxMenu<CareerMenuItem, CareerService::Ptr> {};

// ---- the info panel ----
class CareerInfoUi : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> txtTitle;
  Engine::Ref<Engine::Text> txtContent;

  void OnUpdateInfo(int64_t careerId);
  void SetInfo(int64_t careerId) { OnUpdateInfo(careerId); }

 protected:
  void Awake() override;
};

// ---- the page ----
class CareerPage : public Vexlo::VxPage {
 public:
  Engine::Ref<Vexlo::VxBreadcrumb> breadcrumb;
  Engine::Ref<CareerMenu> nowMenu;
  Engine::Ref<CareerMenu> nextMenu;
  Engine::Ref<CareerInfoUi> infoUi;
  Engine::Ref<Vexlo::VxPanelCheck> checkOpenPanel;
  Engine::Ref<Engine::Button> btnBack;
  Engine::Ref<Engine::Text> txtSkillPoints;  // the free points, kept current

  void OnUpdateMenu(int64_t careerId);
  void OnCheckOpenPanel(const CareerService::Ptr& career);

 protected:
  void OnStart() override;
  void OnOpen() override;

 private:
  void Select(int64_t careerId);
  void SelectPath(int64_t careerId);
  void FillBreadcrumb();
  void ShowPoints();
};

}  // namespace Tolvane
