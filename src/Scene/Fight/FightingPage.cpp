#include "Scene/Fight/FightingPage.h"

#include <exception>

#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scene/Fight/FightingSprites.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Map/MapService.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Fight {

using Vexlo::VxLanguageManager;

// ---- page hooks ----

void FightingPage::OnInit() {
  display_ = std::make_unique<FightingDisplay>();
  log_ = std::make_unique<FightingTextLog>(*display_);
  if (player) player->Bind(display_->player());
  if (enemy) enemy->Bind(display_->enemy());
  if (logTextUi) logTextUi->Bind(*log_);
  Engine::Ref<FightingPage> self = this;
  if (buttonExit)
    buttonExit->onClick += [self] {
      if (self) self->ExitWalk();
    };
  if (buttonSpeed)
    buttonSpeed->onClick += [self] {
      BattleSpeed::NextSpeed();
      if (self) self->ShowSpeed();
    };
  FightingService::updateItemsEvent().Add([self](const FightingService::ItemList& items) {
    if (self) self->OnUpdateItems(items);
  });
  FightingService::endFightingEvent().Add([self](FightingEndType type) {
    if (self && self->isPageActive()) self->OnEndFighting(type);
  });
  FightingService::UpdateKmEvent().Add([self](int32_t km, int32_t max) {
    if (self) self->UpdateKm(km, max);
  });
  EquipService::updateUsingWeaponEvent().Add([self](const EquipService::Ptr& item) {
    if (self && item) self->OnUpdateUsingWeapon(*item);
  });
  EquipService::updateArmsCountEvent().Add([self](int32_t count) {
    if (self) self->OnUpdateArmsCount(count);
  });
  if (resultPanel) resultPanel->RegisterClosedPanel();
  ShowSpeed();
}

void FightingPage::OnStart() { EquipService::Init(); }

void FightingPage::OnOpen() {
  endShown_ = false;
  // The equipment the walk needs, before the first walk loads the player.
  EquipService::Init();
  display_->ExitFighting();
  if (logTextUi) logTextUi->Reset();
  OnUpdateItems({});
  if (imgBackground) {
    const Engine::Sprite road = FightingSprites::MapBackground(MapService::MapId());
    imgBackground->SetSprite(road);
    imgBackground->gameObject().SetActive(road.Size().x > 0);
  }
  ShowSpeed();
  walking_ = false;
  try {
    WalkRecord::Begin();
    FightingService::StartFighting();
    walking_ = true;
  } catch (const std::exception& e) {
    // A walk that cannot start (no map row, a broken table) says so and
    // leaves the way back open instead of a page with nothing running.
    Engine::Log::Error(std::string("FightingPage: the walk cannot start: ") + e.what());
    ShowMessage(e.what());
    endShown_ = true;
    return;
  }
  OnUpdateItems(ItemService::GetFightingItems());
  AudioCtrl::PlayMusic(MusicType::MapFighting);
}

void FightingPage::OnClose() {
  // A page left while its walk runs ends the walk (found items kept).
  if (walking_ && !FightingService::isEndFighting()) FightingService::EndFighting(FightingEndType::BackFighting);
  walking_ = false;
  endShown_ = false;
}

bool FightingPage::OnBackKey() {
  // The back key leaves the walk the way the exit button does; on the end
  // message it confirms it.
  if (endShown_)
    OnBackPage();
  else
    ExitWalk();
  return true;
}

void FightingPage::OnUpdate() {
  if (!isPageActive()) return;
  // The walk's game time: the frame's time, run `speed` times.
  if (!walking_ || FightingService::isEndFighting()) return;
  const int32_t speed = BattleSpeed::Speed();
  const float dt = Engine::Time::DeltaTime();
  for (int32_t i = 0; i < speed && !FightingService::isEndFighting(); ++i) FightingService::UpdateAction(dt);
}

void FightingPage::FixedUpdate() {
  if (!isPageActive()) return;
  // The panels' pace follows the same factor: `speed` display steps per step.
  const int32_t speed = BattleSpeed::Speed();
  const float step = Engine::Time::DeltaTime();
  for (int32_t i = 0; i < speed; ++i) display_->FixedUpdate(step);
}

// ---- service handlers ----

void FightingPage::UpdateKm(int32_t kmNow, int32_t kmMax) {
  if (txtKm) txtKm->SetText(FightingLogText::KmText(kmNow, kmMax));
}

void FightingPage::OnUpdateUsingWeapon(const ItemSchema& item) {
  if (txtUsingWeapon) txtUsingWeapon->SetText(FightingLogText::WeaponText(item));
}

void FightingPage::OnUpdateArmsCount(int32_t armsCount) {
  if (txtArmsCount) txtArmsCount->SetText(FightingLogText::ArmsText(armsCount));
}

void FightingPage::OnUpdateItems(const FightingService::ItemList& items) {
  if (txtFound)
    txtFound->SetText(Engine::Format("{0} {1}", VxLanguageManager::GetLanguageText("ui_fight_found"), items.size()));
  if (itemMenu) itemMenu->SetItems(FightingService::ItemList(items.rbegin(), items.rend()));
}

// ---- the end message ----

void FightingPage::OnEndFighting(FightingEndType type) {
  walking_ = false;
  display_->ExitFighting();
  endShown_ = true;
  if (!resultPanel) {
    ShowMessage(FightingLogText::EndText(type));
    return;
  }
  Engine::Ref<FightingPage> self = this;
  WalkResultPanel::Show(FightingLogText::EndText(type), [self] {
    if (self && self->endShown_) self->OnBackPage();
  });
}

void FightingPage::ExitWalk() {
  if (endShown_ || !walking_ || FightingService::isEndFighting()) return;
  FightingService::EndFighting();
}

void FightingPage::OnBackPage() {
  for (const char* panel : {PanelName::MessagePanel, WalkResultPanel::kName})
    if (Vexlo::VxPanel::CheckOpenPanel(panel)) {
      endShown_ = false;  // closing it below comes back here
      Vexlo::VxPanel::ClosePanel(panel);
    }
  endShown_ = false;
  // Back through the pages this walk was reached by (the map page), so that
  // the lobby is the top of the history again and the back key there does
  // not lead into a finished walk.
  for (int i = 0;
       i < 8 && Vexlo::VxPage::PageNameCurrent() != PageName::PageLobby && Vexlo::VxPage::pageUseList().size() > 1; ++i)
    Vexlo::VxPage::BackPage();
  if (Vexlo::VxPage::PageNameCurrent() != PageName::PageLobby) Vexlo::VxPage::NextPage(PageName::PageLobby);
}

void FightingPage::ShowMessage(const std::string& text) {
  Engine::Ref<FightingPage> self = this;
  auto back = [self] {
    if (self && self->endShown_) self->OnBackPage();
  };
  Vexlo::VxPanel::OpenPanel({.panelName = std::string(PanelName::MessagePanel),
                             .title = VxLanguageManager::GetLanguageText("message_title"),
                             .content = text,
                             .okEvent = back,
                             .cancelEvent = back});
}

// ---- battle speed ----

void FightingPage::ShowSpeed() {
  if (!buttonSpeed) return;
  if (auto* text = buttonSpeed->GetComponentInChildren<Engine::Text>())
    text->SetText(
        Engine::Format("{0} {1}×", VxLanguageManager::GetLanguageText("ui_fight_speed"), BattleSpeed::Speed()));
}

}  // namespace Tolvane::Fight
