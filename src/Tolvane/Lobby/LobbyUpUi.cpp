/*
 * Shows the player's values in the top bar by two routes that end in the same OnSet methods. Awake
 * subscribes to the player and fight events, which deliver single changes, while Refresh reads
 * everything at once, from Start and when the lobby opens. Each text, the bar and the button may
 * be left unset in the scene, and is then skipped.
 */
#include "Tolvane/Lobby/LobbyUpUi.h"

#include "Engine/Core/Format.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Lobby/ExpProgress.h"
#include "Tolvane/Lobby/PageLink.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Player/ShownName.h"
#include "Vexlo/Helper/VxHelper.h"

namespace Tolvane {

void LobbyUpUi::Awake() {
  // The services' events outlive the scene: each handler reaches the bar
  // through a weak handle and does nothing once it is gone.
  Engine::Ref<LobbyUpUi> self(this);
  PlayerService::updateNameEvent().Add([self](const std::string& name) {
    if (LobbyUpUi* ui = self.Get()) ui->OnSetName(name);
  });
  PlayerService::UpdateMoneyEvent().Add([self](int32_t n) {
    if (LobbyUpUi* ui = self.Get()) ui->OnSetMoney(n);
  });
  PlayerService::UpdateCrystalEvent().Add([self](int32_t n) {
    if (LobbyUpUi* ui = self.Get()) ui->OnSetCrystal(n);
  });
  PlayerService::UpdateLifeEvent().Add([self](int32_t n) {
    if (LobbyUpUi* ui = self.Get()) ui->OnSetLife(n);
  });
  FightingService::deadEnemyEvent().Add([self](const std::string& enemy, int32_t add, int32_t now) {
    if (LobbyUpUi* ui = self.Get()) ui->OnUpdateExp(enemy, add, now);
  });
  if (btnGotoStroePage)
    btnGotoStroePage->onClick += [self] {
      if (LobbyUpUi* ui = self.Get()) ui->OnGotoStroePage();
    };
}

void LobbyUpUi::Start() { Refresh(); }

void LobbyUpUi::Refresh() {
  // A copy of the record, so the name, money, diamonds and lives shown all come from one reading.
  const PlayerSchema player = PlayerService::GatePlayerData();
  OnSetName(ShownName(player.name));
  OnSetMoney(player.money);
  OnSetCrystal(player.diamond);
  OnSetLife(player.life);
  const CareerService::Ptr career = CareerService::CareerNow();
  // Without a career in use the bar shows the progress of 0 experience.
  OnSetExp(career ? career->exp : 0);
}

void LobbyUpUi::OnSetName(const std::string& name) {
  if (textUser) textUser->SetText(name);
}

// Only the total is used, not the gain, so a missed event leaves no lasting error in the number
// shown.
void LobbyUpUi::OnUpdateExp(const std::string&, int32_t, int32_t expNow) { OnSetExp(expNow); }

void LobbyUpUi::OnSetExp(int64_t exp) {
  // For example, if the level starts at 100 and takes 200 more, 150 experience gives (150 - 100) /
  // 200 = 0.25: the text shows (25%) and the bar is filled to a quarter.
  const ExpProgress progress = ExpProgressOf(exp);
  if (textExp) textExp->SetText(Engine::LocalInteger(exp, Engine::Text::Language()));
  if (textExpPer) textExpPer->SetText(Engine::Format("({0}%)", progress.percent));
  if (barExpNow) barExpNow->SetFillAmount(progress.fraction);
}

void LobbyUpUi::OnSetMoney(int32_t money) {
  if (textMoney) textMoney->SetText(Engine::LocalInteger(money, Engine::Text::Language()));
}

void LobbyUpUi::OnSetCrystal(int32_t crystal) {
  if (textCrystal) textCrystal->SetText(Engine::LocalInteger(crystal, Engine::Text::Language()));
}

void LobbyUpUi::OnSetLife(int32_t life) {
  std::vector<Engine::GameObject*> icons;
  // The handles are resolved anew on each call and the plain pointers live only as long as this
  // call, so no pointer to a destroyed icon is kept.
  for (const auto& icon : lifeAr) icons.push_back(icon.Get());
  Vexlo::VxHelper::SetShowImages(life, icons);
}

void LobbyUpUi::OnGotoStroePage() { GoToPage(PageName::PageStore); }

}  // namespace Tolvane
