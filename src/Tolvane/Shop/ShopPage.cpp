#include "Tolvane/Shop/ShopPage.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Ads/AdRewardBanner.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Common/RewardPanel.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Shop/AdsWaitLocal.h"
#include "Tolvane/Shop/ShopService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

namespace {
std::string PriceText(const ShopService::Price& price) {
  return VxLanguageManager::GetLanguageTextArgs(price.isMoney ? "shop_price_money" : "shop_price_diamond",
                                                {price.amount});
}
// The short form under an offer's picture, the wallet's signs.
std::string ShortPriceText(const ShopService::Price& price) {
  const std::string amount = Engine::LocalInteger(price.amount, Engine::Text::Language());
  return price.isMoney ? "$" + amount : "\u25C6 " + amount;
}
// An offer's card under its price line: the ammunition's magazine line shows
// the rounds the offer sells (not a count carried, which an offer has none
// of: "+-1"), and the header names no second price (the row's moneyBuy is
// not what a tier charges; the price line above is).
std::string OfferCard(const ItemSchema& offer) {
  int32_t rounds = -1;
  for (const ItemAttribute& line : offer.attributeList)
    if (line.itemAttributeId == 2) rounds = static_cast<int32_t>(line.value);
  return offer.ToString(false, rounds);
}
int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

// The seconds of the stored wait still to go, at most `longest` (a clock set
// back does not make the wait longer); 0 when there is none or it is unreadable.
float StoredWaitLeft(float longest) {
  try {
    const auto stored = Vexlo::VxLocalFile::Load<AdsWaitLocal>("AdsWaitLocal");
    if (!stored || stored->waitEndUnix <= 0) return 0;
    return std::clamp(static_cast<float>(stored->waitEndUnix - UnixNow()), 0.0f, longest);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("ShopPage: the stored advertisement wait is unreadable and ignored: ") + e.what());
    return 0;
  }
}
}  // namespace

void ShopPage::OnInit() {
  Engine::Ref<ShopPage> self(this);
  if (btnAds)
    btnAds->onClick += [self] {
      if (self) self->OnBtnAds();
    };
  if (btnBack) btnBack->onClick += [] { VxPage::BackPage(); };
  if (shopTypeToggle)
    shopTypeToggle->clickOnInxEvent += [self](int32_t index) {
      if (self) self->ChangeType(index);
    };
  if (itemMenu)
    itemMenu->clickEvent += [self](const ItemPtr& item) {
      if (self) self->OpenBuyPanel(item);
    };
  if (countdownAdsWait)
    countdownAdsWait->UpdateTimeEvent += [self](int32_t sec) {
      if (self) self->OnUpdateAdsTime(sec);
    };
  ShopService::UpdateShopItemsEvent().Set([self](const std::vector<int64_t>& ids) {
    if (self) self->UpdateShopItems(ids);
  });
  if (buyPanel) buyPanel->RegisterClosedPanel();
  // The locks follow the wallet.
  PlayerService::UpdateMoneyEvent().Add([self](int32_t) {
    if (self) self->ShowPayable();
  });
  PlayerService::UpdateCrystalEvent().Add([self](int32_t) {
    if (self) self->ShowPayable();
  });
}

void ShopPage::OnStart() {
  OnUpdateAdsTime(0);
  // A wait begun before a restart goes on where it was.
  if (!countdownAdsWait) return;
  if (const float left = StoredWaitLeft(countdownAdsWait->defaultSec); left > 0) {
    countdownAdsWait->nowSec = left;  // the default length stays for later waits
    countdownAdsWait->isPlay = true;
    OnUpdateAdsTime(countdownAdsWait->NowSec());
  }
}

void ShopPage::OnOpen() {
  if (shopTypeToggle && shopTypeToggle->Count() > 0) shopTypeToggle->SetToggleOn(0);
  ChangeType(0);
}

void ShopPage::ChangeType(int32_t index) {
  shopType = static_cast<ShopType>(index + 1);
  UpdateShopItems(ShopService::GetItemIds(shopType));
}

void ShopPage::UpdateShopItems(const std::vector<int64_t>& itemIds) {
  std::vector<ItemPtr> items;
  for (int64_t id : itemIds) {
    auto item = std::make_shared<ItemSchema>();
    item->itemId = id;
    item->itemLv = 1;
    item->magazine = -1;
    // The card shows what a purchase in this tier delivers: the row's lines
    // times the tier's level.
    item->UpdateItem(TableManager::item().Find(id), shopType);
    items.push_back(item);
  }
  if (!itemMenu) return;
  // Each tile's price and whether the wallet can pay it, written whenever a tile
  // is bound to an offer (the grid rebinds its rows as the view scrolls).
  const ShopType tier = shopType;
  itemMenu->onBind = [tier](ItemMenuItem& row, const ItemPtr& offer) {
    if (!offer) return;
    const ShopService::Price price = ShopService::PriceOf(TableManager::item().Find(offer->itemId), tier);
    if (row.txtPrice) row.txtPrice->SetText(ShortPriceText(price));
    const int32_t wallet = price.isMoney ? PlayerService::GetMoney() : PlayerService::GetCoin();
    ShowLockMark(row, price.amount > wallet);
  };
  itemMenu->SetItems(items);
  ShowPayable();
  if (objEmpty) objEmpty->SetActive(items.empty());
}

void ShopPage::ShowPayable() {
  if (!itemMenu) return;
  for (ItemMenuItem* row : itemMenu->ToArray()) {
    if (!row->data()) continue;
    const ShopService::Price price = ShopService::PriceOf(TableManager::item().Find(row->data()->itemId), shopType);
    const int32_t wallet = price.isMoney ? PlayerService::GetMoney() : PlayerService::GetCoin();
    ShowLockMark(*row, price.amount > wallet);
  }
}

void ShopPage::OpenBuyPanel(const ItemPtr& item) {
  if (!item || !buyPanel) return;
  const ShopService::Price price = ShopService::PriceOf(TableManager::item().Find(item->itemId), shopType);
  Engine::Ref<ShopPage> self(this);
  const ItemPtr offer = item;
  buyPanel->Open({.title = item->ItemName(),
                  .content = PriceText(price) + "\n" + OfferCard(*item),
                  .okEvent = [self, offer] {
                    if (self) self->OnBuyItem(offer);
                  }});
  // The shop's music from the first offer looked at; it stays while the shop is open.
  AudioCtrl::PlayMusic(MusicType::Shop);
}

void ShopPage::OnBuyItem(const ItemPtr& item) {
  ItemSchema bought = *item;  // the display item stays as it is
  const auto stock = [] {
    const auto arms = ItemService::FindByItemId(ShopService::ARMS_ITEM_ID);
    return arms ? arms->magazine : 0;
  };
  const int32_t roundsBefore = stock();
  if (!ShopService::BuyItem(bought, shopType)) {
    OpenNotEnoughMoney(shopType == ShopType::Low);
    return;
  }
  AudioCtrl::PlaySound(SoundType::Pay);
  // What arrived, and where: the equipment page holds it.
  Reward reward;
  if (bought.itemId == ShopService::ARMS_ITEM_ID) {
    reward.rounds = stock() - roundsBefore;
    reward.roundsItemId = bought.itemId;
  } else {
    reward.itemIds.push_back(bought.itemId);
  }
  reward.note = VxLanguageManager::GetLanguageText("ui_reward_to_gear");
  RewardPanel::Show(reward);
}

void ShopPage::OpenNotEnoughMoney(bool isMoney) {
  Vexlo::VxPanel::OpenPanel(
      {.panelName = std::string(PanelName::MessagePanel),
       .title = VxLanguageManager::GetLanguageText("message_title"),
       .content = VxLanguageManager::GetLanguageText(isMoney ? "message_lack_money" : "message_lack_diamond")});
}

void ShopPage::OnUpdateAdsTime(int32_t sec) {
  if (!txtAds) return;
  txtAds->SetText(sec <= 0 ? Engine::Format("+{0}", diamondAdd)
                           : Vexlo::VxLanguageManager::GetLanguageText("shop_ads_seconds", sec));
}

void ShopPage::OnBtnAds() {
  if (countdownAdsWait && countdownAdsWait->IsPlaying()) return;
  AdRewardBanner::Open();
  PlayerService::AddCoin(diamondAdd);
  if (!countdownAdsWait) return;
  countdownAdsWait->Replay();
  Vexlo::VxLocalFile::Save("AdsWaitLocal",
                           AdsWaitLocal{UnixNow() + static_cast<int64_t>(std::ceil(countdownAdsWait->defaultSec))});
}

}  // namespace Tolvane
