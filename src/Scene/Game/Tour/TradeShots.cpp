/*
 * Registers the shots of the equipment page, the shop, the store and the advertisements. Helpers
 * stock the inventory, open a page and fetch its component, and the shots combine them with
 * presses. Items are put in before the equipment page opens, so it lists them from the start.
 * Pages are often driven through their own methods instead of clicks, which makes a shot
 * responsible for opening the page first and for any frames it needs afterwards.
 */
#include "Scene/Game/Tour/TradeShots.h"

#include <set>

#include "Engine/Core/Error.h"
#include "Tolvane/Ads/AdResidentBanner.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Equip/EquipPage.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Equip/GearActions.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Shop/ShopPage.h"
#include "Tolvane/Shop/StorePage.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane::Game {

namespace {

constexpr int kSecond = 60;  // frames

// Turns a missing object or component into an error that names the path, so callers can use the
// reference without a check.
template <class T>
T& Component(TourStage& s, const char* path) {
  Engine::GameObject* o = s.GetScene().Find(path);
  T* t = o ? o->GetComponent<T>() : nullptr;
  if (!t) throw Engine::Error(std::string("Tour: nothing to show at ") + path);
  return *t;
}

// A few items of different kinds and levels besides the starting weapon.
void StockInventory() {
  std::set<ItemType> kinds;
  int added = 0;
  for (const auto& row : TableManager::item().Rows()) {
    const ItemType kind = ItemTypeOf(row->itemId);
    // The kind is entered into the set only after the two excluded kinds are ruled out, and a
    // failed insert means it was taken before. Each kind is therefore added once, from its first
    // row in the table.
    if (kind == ItemType::Arms || kind == ItemType::ReloadShell || !kinds.insert(kind).second) continue;
    auto item = ItemService::Add(row->itemId, false);
    // The levels run 1, 4, 2, 5, 3 and then repeat: the third item has added = 2, so 1 + 6 % 5 =
    // 2.
    item->itemLv = 1 + (added * 3) % 5;
    // The level is changed after Add, so the item is handed back to the service with its new
    // value.
    ItemService::Update(item->itemUid, item);
    if (++added == 9) break;
  }
}

// A pack of 5,000 items of every kind, material and level, stored as a save
// holds them and told to the screens once (not once an item).
void StockThousands() {
  std::vector<int64_t> ids;
  for (const auto& row : TableManager::item().Rows())
    if (ItemTypeOf(row->itemId) != ItemType::Arms) ids.push_back(row->itemId);
  ItemService::Records pack;
  for (int i = 0; i < 5000; ++i) {
    // A stride of 7 mixes neighbouring table rows: with 100 ids it takes 0, 7, 14 and so on, and i
    // = 15 wraps to 5. It reaches each id unless their number is a multiple of 7.
    auto item = ItemService::Make(ids[static_cast<size_t>(i * 7) % ids.size()], false);
    // Levels stay within 1 to 40: i = 1 gives 14, i = 3 gives 40 and i = 4 gives 13. As 13 and 40
    // share no factor, each level turns up within 40 items.
    item->itemLv = 1 + (i * 13) % 40;
    pack.push_back(std::move(item));
  }
  ItemService::Create(std::move(pack));  // one change, as a restored pack
}

void OpenEquip(TourStage& s) {
  StockInventory();
  s.Press("LobbyPage/buttonItem");
}

EquipPage& Equip(TourStage& s) { return Component<EquipPage>(s, PageName::PageEquip); }

// Sets the toggle and calls the page's handler with the same index, so the control and the page
// agree. The equipment page must be open, or Equip throws.
void Mode(TourStage& s, int index) {
  EquipPage& page = Equip(s);
  page.equipPageSelect->SetToggleOn(index);
  page.OnSelectSystemType(index);
  s.Step();
}

// Selects rows 0 to count - 1, so the list has to hold at least `count` items. Callers set the
// mode first, since it decides what a selection is for.
void Select(TourStage& s, int count) {
  EquipPage& page = Equip(s);
  for (int i = 0; i < count; ++i) {
    page.itemMenu->Select(i);
  }
  s.Step();
}

void OpenShop(TourStage& s) { s.Press("LobbyPage/buttonStore"); }

ShopPage& Shop(TourStage& s) { return Component<ShopPage>(s, PageName::PageShop); }

// Goes to the store page directly, without a button, so the frames have to be run here.
void OpenStore(TourStage& s) {
  Vexlo::VxPage::NextPage(PageName::PageStore);
  s.Step();
}

}  // namespace

void AddTradeShots(std::vector<TourShot>& shots) {
  shots.push_back({"equip", SaveState::MidGame, &OpenEquip});
  shots.push_back({"equip_check", SaveState::MidGame, [](TourStage& s) {
                     OpenEquip(s);
                     Equip(s).itemMenu->SetCurrentToggle(1);
                   }});
  shots.push_back(
      {"equip_compare", SaveState::MidGame, [](TourStage& s) {
         StockInventory();
         // Comes after stocking, so there are items to wear, and before the rivals are picked,
         // since they are measured against what is worn.
         GearActions::EquipBest();  // something worn in most slots
         // Rivals of other materials for what is worn.
         int rivals = 0;
         // The counter comes last in the condition, so it moves only for rows that pass the other
         // tests. Remainder 3 takes the 4th, 11th, 18th candidate and so on, which spreads the
         // rivals over the table.
         for (const auto& row : TableManager::item().Rows())
           if (auto worn = EquipService::GetEquip(ItemTypeOf(row->itemId));
               worn && worn->itemId != row->itemId && ItemTypeOf(row->itemId) != ItemType::Arms && rivals++ % 7 == 3)
             ItemService::Add(row->itemId, false);
         s.Press("LobbyPage/buttonItem");
         // The first item that differs from what its slot wears: its card beside the changes.
         EquipPage& page = Equip(s);
         // Read after the page has opened, because the index found here is a position in the
         // page's own list.
         const auto& records = page.itemMenu->Records();
         for (size_t i = 0; i < records.size(); ++i)
           if (auto worn = EquipService::GetEquip(records[i]->Type()); worn && worn->itemId != records[i]->itemId) {
             page.itemMenu->SetCurrentToggle(static_cast<int32_t>(i));
             break;
           }
       }});
  shots.push_back({"equip_thousands", SaveState::MidGame, [](TourStage& s) {
                     // OpenEquip adds up to nine more items on top of this pack.
                     StockThousands();
                     OpenEquip(s);
                     s.Press("EquipPage/btnSort");  // by slot
                     s.Press("EquipPage/btnSort");  // by rarity and material
                     // Jumps to about the middle of the list, so the picture shows rows far from
                     // the start.
                     Equip(s).itemMenu->ScrollTo(2500);
                     s.Step();
                   }});
  shots.push_back({"equip_thousands_filtered", SaveState::MidGame, [](TourStage& s) {
                     StockThousands();
                     OpenEquip(s);
                     s.Press("EquipPage/btnSlot");  // helms only
                     Equip(s).itemMenu->ScrollTo(400);
                     s.Step();
                   }});
  shots.push_back({"equip_sell", SaveState::MidGame, [](TourStage& s) {
                     OpenEquip(s);
                     Mode(s, 0);
                     Select(s, 3);
                   }});
  shots.push_back({"equip_alloy", SaveState::MidGame, [](TourStage& s) {
                     OpenEquip(s);
                     Mode(s, 1);
                     // Two items are confirmed here and four in the next shot; the steps are
                     // otherwise the same.
                     Select(s, 2);
                     s.Press("Panels/EquipCheckPanel/Box/btnOK");
                   }});
  shots.push_back({"equip_merge_preview", SaveState::MidGame, [](TourStage& s) {
                     OpenEquip(s);
                     Mode(s, 1);
                     Select(s, 4);
                     s.Press("Panels/EquipCheckPanel/Box/btnOK");
                   }});
  shots.push_back({"shop", SaveState::MidGame, &OpenShop});
  shots.push_back({"shop_high", SaveState::MidGame, [](TourStage& s) {
                     OpenShop(s);
                     // As in Mode, the toggle and the page are given the same index.
                     Shop(s).shopTypeToggle->SetToggleOn(2);
                     Shop(s).ChangeType(2);
                   }});
  shots.push_back({"shop_buy", SaveState::MidGame, [](TourStage& s) {
                     OpenShop(s);
                     // Opens the panel for the first offer listed, without a click on its row.
                     Shop(s).OpenBuyPanel(Shop(s).itemMenu->ToArray().front()->data());
                   }});
  shots.push_back({"shop_lack", SaveState::MidGame, [](TourStage& s) {
                     OpenShop(s);
                     Shop(s).OpenNotEnoughMoney(false);
                   }});
  shots.push_back({"ads_rewarded", SaveState::MidGame, [](TourStage& s) {
                     OpenShop(s);
                     // Press throws when a button is missing or cannot be pressed, so this second
                     // has to cover the loading.
                     s.Step(kSecond);  // the advertisement loads
                     s.Press("ShopPage/btnAds");
                     s.Step(kSecond);
                   }});
  shots.push_back({"shop_ads_wait", SaveState::MidGame, [](TourStage& s) {
                     OpenShop(s);
                     s.Step(kSecond);
                     s.Press("ShopPage/btnAds");
                     // 360 frames for the advertisement to run; the close button must be pressable
                     // by then, or the next line throws.
                     s.Step(6 * kSecond);
                     s.Press("AdsLayer/RewardedAd/btnClose");
                     s.Step(3 * kSecond);
                   }});
  shots.push_back({"store", SaveState::MidGame, &OpenStore});
  shots.push_back({"store_purchase", SaveState::MidGame, [](TourStage& s) {
                     OpenStore(s);
                     // Takes the third pack of the table, so it needs at least three, and stops
                     // with the purchase not yet confirmed.
                     Component<StorePage>(s, PageName::PageStore).BuyPack(TableManager::storeItem().ToArray().at(2));
                   }});
  shots.push_back({"store_credited", SaveState::MidGame, [](TourStage& s) {
                     OpenStore(s);
                     Component<StorePage>(s, PageName::PageStore).BuyPack(TableManager::storeItem().ToArray().at(2));
                     // BuyPack runs no frames itself, so the purchase panel gets two before its
                     // button is pressed.
                     s.Step();
                     s.Press("PurchaseLayer/PurchasePanel/Box/btnConfirm");
                   }});
  shots.push_back({"lobby_banner", SaveState::MidGame, [](TourStage& s) {
                     // Opened from the lobby, with a second of frames for the banner to appear.
                     AdResidentBanner::Open();
                     s.Step(kSecond);
                   }});
}

}  // namespace Tolvane::Game
