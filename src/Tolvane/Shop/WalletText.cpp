#include "Tolvane/Shop/WalletText.h"

#include "Engine/Core/Format.h"
#include "Tolvane/Player/PlayerService.h"

namespace Tolvane {

void WalletText::Awake() {
  Engine::Ref<WalletText> self(this);
  PlayerService::UpdateMoneyEvent() += [self](int32_t) {
    if (self) self->Show();
  };
  PlayerService::UpdateCrystalEvent() += [self](int32_t) {
    if (self) self->Show();
  };
  Show();
}

void WalletText::Show() {
  if (txtMoney) txtMoney->SetText(Engine::Format("${0}", PlayerService::GetMoney()));
  if (txtCrystal) txtCrystal->SetText(Engine::Format("\u25C6 {0}", PlayerService::GetCoin()));
}

}  // namespace Tolvane
