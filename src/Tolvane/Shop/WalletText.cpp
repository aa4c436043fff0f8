/*
 * Writes the player's money and diamonds into two optional labels, once on waking and again after
 * either balance event.
 */
#include "Tolvane/Shop/WalletText.h"

#include "Engine/Core/Format.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Player/PlayerService.h"

namespace Tolvane {

void WalletText::Awake() {
  Engine::Ref<WalletText> self(this);
  // The event's number is ignored: Show reads both balances again, so one function serves both
  // events and the first display.
  PlayerService::UpdateMoneyEvent() += [self](int32_t) {
    if (self) self->Show();
  };
  PlayerService::UpdateCrystalEvent() += [self](int32_t) {
    if (self) self->Show();
  };
  Show();
}

void WalletText::Show() {
  // Large counts take the language's grouping ("$12,480", "$12.480").
  const Engine::SystemLanguage language = Engine::Text::Language();
  if (txtMoney) txtMoney->SetText("$" + Engine::LocalInteger(PlayerService::GetMoney(), language));
  if (txtCrystal) txtCrystal->SetText("\u25C6 " + Engine::LocalInteger(PlayerService::GetCoin(), language));
}

}  // namespace Tolvane
