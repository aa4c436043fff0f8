/*
 * Adds the diamonds of paid purchases to the wallet and keeps a stored list of handled transaction
 * ids, so a repeated delivery adds nothing. CreditUnfinished looks up each package the provider
 * still holds and passes its diamonds to Credit as a callback, then trims the id list.
 */
#include "Tolvane/Shop/PurchaseCredit.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Store/SaveNotice.h"
#include "Engine/Store/Store.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

PurchaseCreditLocal Load() { return Vexlo::VxLocalFile::Load<PurchaseCreditLocal>().value_or(PurchaseCreditLocal{}); }

bool Holds(const PurchaseCreditLocal& local, const std::string& id) {
  return std::find(local.credited.begin(), local.credited.end(), id) != local.credited.end();
}

}  // namespace

bool PurchaseCredit::Credit(const Engine::Purchase::PurchaseResult& purchase, const std::function<void()>& credit) {
  using Engine::Purchase::PurchaseState;
  if (purchase.state != PurchaseState::Purchased) return false;
  PurchaseCreditLocal local = Load();
  const bool credited = !Holds(local, purchase.transactionId);
  if (credited) {
    // The credit and its id must stay together ahead of the commit below; a commit between them
    // could store one without the other.
    credit();
    local.credited.push_back(purchase.transactionId);
    Vexlo::VxLocalFile::Save(local);
  }
  // Finished only once the credit is in the file.
  if (Engine::Store::Current().CommitFrame()) Engine::Purchase::Provider().Finish(purchase.transactionId);
  // False for a repeated delivery too, although the commit and Finish were tried again for it.
  return credited;
}

int32_t PurchaseCredit::CreditUnfinished() {
  const std::vector<Engine::Purchase::PurchaseResult> unfinished = Engine::Purchase::Provider().Unfinished();
  int32_t total = 0;
  for (const auto& purchase : unfinished) {
    const auto& rows = TableManager::storeItem().ToArray();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.shopName == purchase.productId; });
    // Neither credited nor finished, so the provider keeps the purchase.
    if (row == rows.end()) {
      Engine::Log::Warning("An unfinished purchase of an unknown package stays unfinished: " + purchase.productId);
      continue;
    }
    const int32_t diamonds = row->pointCount;
    // Skips the total and the notice for purchases not in the Purchased state and for ids already
    // recorded.
    if (!Credit(purchase, [&] { PlayerService::AddCoin(diamonds); })) continue;
    total += diamonds;
    Engine::Log::Info("A purchase confirmed before the game closed was credited: " + purchase.transactionId);
    Engine::RaiseSaveNotice({Engine::SaveNoticeKind::PurchaseCredited,
                             Vexlo::VxLanguageManager::GetLanguageTextArgs("store_credited", {diamonds})});
  }
  // Ids the service no longer delivers are finished for good.
  PurchaseCreditLocal local = Load();
  const auto before = local.credited.size();
  // The unfinished list was taken before the loop, so ids finished during this run are still in it
  // and stay recorded; a later start drops them once the provider stops listing them.
  std::erase_if(local.credited, [&](const std::string& id) {
    return std::none_of(unfinished.begin(), unfinished.end(), [&](const auto& p) { return p.transactionId == id; });
  });
  if (local.credited.size() != before) Vexlo::VxLocalFile::Save(local);
  return total;
}

}  // namespace Tolvane
