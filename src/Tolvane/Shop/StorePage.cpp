/*
 * Fills the store menu from the store table and carries a chosen package through its purchase. A
 * click on a row reaches BuyPack, which hands the package to the purchase provider; the result
 * comes back in a callback. A purchased result goes through PurchaseCredit, which runs OnClickItem
 * to add the diamonds, and then the reward panel opens; other results open a message instead. The
 * menu is filled on start and again whenever the language changes, since its texts depend on it.
 */
#include "Tolvane/Shop/StorePage.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Json/Record.h"
#include "Engine/Purchase/PurchaseProvider.h"
#include "Engine/Purchase/SimulatedStore.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Common/RewardPanel.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Shop/PurchaseCredit.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Common/VxSceneRegistry.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

void StoreMenuItem::OnSet(const StoreItemTableData& row) {
  if (txtPointCount) txtPointCount->SetText(std::to_string(row.pointCount));
  if (txtNeedUS) txtNeedUS->SetText(StorePage::PriceText(row));
  if (imgPack) imgPack->SetSprite(Engine::Sprite::Load("Sprites/Store/" + std::to_string(row.shopItemId)));
  // Looked up on first need and then kept; while the scene has none, each later call tries again
  // and the badge stays hidden.
  if (!overRateSpriteDict)
    overRateSpriteDict = Vexlo::VxSceneRegistry<Vexlo::VxSpriteDict>::Current().Find(SpritesName::PercentageDict);
  if (!imgOverRate) return;
  // The badges are keyed by whole percent and the cast drops the fraction: 0.25 looks for 25,
  // 0.125 for 12.
  const int64_t percent = static_cast<int64_t>(row.overRate * 100);
  if (row.overRate > 0 && overRateSpriteDict && overRateSpriteDict->Contains(percent)) {
    imgOverRate->SetSprite(overRateSpriteDict->Get(percent));
    imgOverRate->SetEnabled(true);
  } else {
    // Cleared as well as disabled, so an item set again for a row without a badge does not keep
    // the earlier picture.
    imgOverRate->SetSprite({});
    imgOverRate->SetEnabled(false);
  }
}

std::string StorePage::PriceText(const StoreItemTableData& row) {
  // The table holds cents; ICU writes the price as the language does ("US$ 0,99").
  return VxLanguageManager::GetLanguageTextArgs(
      "store_price", {Engine::LocalPrice(row.needUS / 100.0, "USD", Engine::Text::Language())});
}

void StorePage::OnInit() {
  // The callbacks below can run after the page is gone, so they hold this handle and test it
  // before use.
  Engine::Ref<StorePage> self(this);
  if (btnBackPage) btnBackPage->onClick += [] { VxPage::BackPage(); };
  if (storeMenu)
    storeMenu->clickEvent += [self](const StoreItemTableData& row) {
      if (self) self->BuyPack(row);
    };
  // Prices are written the language's way: written again when it changes.
  VxLanguageManager::RegisterChangeLanguage([self] {
    if (self && self->storeMenu) self->storeMenu->SetItems(TableManager::storeItem().ToArray());
  });
}

void StorePage::OnStart() {
  if (storeMenu) storeMenu->SetItems(TableManager::storeItem().ToArray());
}

void StorePage::BuyPack(const StoreItemTableData& row) {
  if (auto* simulated = Engine::Purchase::Simulation()) {
    // Set before each purchase, so the simulated store's dialog follows the language in use now.
    simulated->texts.title = VxLanguageManager::GetLanguageText("ui_store_confirm");
    // The argument is the placeholder itself, so the translated text still contains {0} after
    // formatting, ready for a price to be put in later.
    simulated->texts.price = VxLanguageManager::GetLanguageTextArgs("store_price_simulated", {std::string("{0}")});
    simulated->texts.confirm = VxLanguageManager::GetLanguageText("ui_buy");
    simulated->texts.cancel = VxLanguageManager::GetLanguageText("ui_cancel");
  }
  const std::string title = VxLanguageManager::GetLanguageTextArgs("store_pack", {row.pointCount});
  Engine::Ref<StorePage> self(this);
  // The row is captured by value, because the result may arrive after the caller's reference has
  // ended.
  Engine::Purchase::Provider().Buy(
      {row.shopName, title, PriceText(row)}, [self, row](const Engine::Purchase::PurchaseResult& result) {
        using Engine::Purchase::PurchaseState;
        // The page that asked is gone (its scene ended): a bought package is
        // still credited, but nothing is said on a screen that did not ask.
        if (!self) {
          // Adds the diamonds through PlayerService directly, since OnClickItem needs a living
          // page.
          PurchaseCredit::Credit(result, [&] { PlayerService::AddCoin(row.pointCount); });
          return;
        }
        // Stays empty for a purchase, which returns before the message panel; only the other
        // outcomes fill it.
        std::string content;
        if (result.state == PurchaseState::Purchased) {
          // One credit per transaction, however often the store reports it.
          if (!PurchaseCredit::Credit(result, [&] { self->OnClickItem(row); })) return;
          // Reached only when this report was the one credited; a repeated report has returned
          // above, without sound or panel.
          AudioCtrl::PlaySound(SoundType::Pay);
          // What arrived, in the shared reward panel.
          Reward reward;
          reward.diamonds = row.pointCount;
          reward.note = VxLanguageManager::GetLanguageTextArgs("store_credited", {row.pointCount});
          RewardPanel::Show(reward);
          return;
        } else if (result.state == PurchaseState::Cancelled) {
          content = VxLanguageManager::GetLanguageText("store_cancelled");
        } else {
          // Takes every state other than purchased and cancelled, and shows the provider's own
          // message inside the translated text.
          content = VxLanguageManager::GetLanguageTextArgs("store_failed", {result.message});
        }
        Vexlo::VxPanel::OpenPanel({.panelName = std::string(PanelName::MessagePanel),
                                   .title = VxLanguageManager::GetLanguageText("message_title"),
                                   .content = content});
      });
}

void StorePage::OnClickItem(const StoreItemTableData& row) {
  Engine::Log::Info("StorePage::OnClickItem data = " + Engine::Json::ToJson(row));
  // Each call adds the diamonds again. BuyPack gets its one credit per transaction by calling this
  // from inside PurchaseCredit::Credit.
  PlayerService::AddCoin(row.pointCount);
}

void StorePage::OnClickItem(int32_t index) {
  const auto& rows = TableManager::storeItem().ToArray();
  // The index counts table rows from 0; with 5 rows, 0 to 4 are accepted and -1 or 5 does nothing.
  if (index < 0 || index >= static_cast<int32_t>(rows.size())) return;
  OnClickItem(rows[index]);
}

}  // namespace Tolvane
