/*
 * Runs the gear page in three modes, held in type: Check wears an item, Undo sells and Alloy
 * merges. Clicks and selection changes come from itemMenu and lead to a question in checkPanel,
 * whose answer calls EquipService or GearActions. Each list refresh goes through ShowList, which
 * filters, sorts and clears the selection. Since the modes share checkPanel, sellQuestionOpen_ and
 * mergeQuestionOpen_ record whether it holds a question about the current selection.
 * CloseCheckPanel has to run before one of these flags is set, because it clears both.
 */
#include "Tolvane/Equip/EquipPage.h"

// Sections: set-up; modes and the list; check mode; sell mode; merge mode.
#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Equip/GearActions.h"
#include "Tolvane/Equip/GearOrder.h"
#include "Tolvane/Equip/ItemCompare.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

namespace {
std::string Text(const std::string& key) { return VxLanguageManager::GetLanguageText(key); }
std::string Text(const std::string& key, const std::vector<Engine::FormatArg>& args) {
  return VxLanguageManager::GetLanguageTextArgs(key, args);
}
}  // namespace

// ---- set-up ----

void EquipPage::OnInit() {
  // The handlers below hold this reference and test it before use, so an event that arrives after
  // the page is gone does nothing.
  Engine::Ref<EquipPage> self(this);
  ItemService::updateItemsEvent() += [self](const ItemService::Records& items) {
    if (self) self->OnUpdateItemList(items);
  };
  if (btnBack) btnBack->onClick += [] { VxPage::BackPage(); };
  if (btnSort)
    btnSort->onClick += [self] {
      if (self) self->OnBtnSort();
    };
  if (btnSlot)
    btnSlot->onClick += [self] {
      if (self) self->OnBtnSlot();
    };
  if (btnBulk)
    btnBulk->onClick += [self] {
      if (self) self->OnBtnBulk();
    };
  if (itemMenu) {
    itemMenu->clickEvent += [self](const ItemPtr& item) {
      if (!self) return;
      // Both calls return at once outside Check mode, where a click matters only through the
      // selection it changes.
      self->OnEquipItem(item);
      self->OnBalloons(item);
    };
    itemMenu->selectEvent += [self] {
      if (self) self->OnItemSelect("");
    };
  }
  if (equipPageSelect)
    equipPageSelect->clickOnInxEvent += [self](int32_t index) {
      if (self) self->OnSelectSystemType(index);
    };
  if (panelAlloy)
    panelAlloy->UpdateItemListEvent += [self] {
      if (self) self->OnUpdateItemList();
    };
  if (checkPanel) checkPanel->RegisterClosedPanel();
}

// A page not shown lists nothing yet (opening it lists the items), so a
// start that shows the lobby reads no item.
void EquipPage::OnStart() {
  if (IsOpen()) OnUpdateItemList();
}

void EquipPage::OnOpen() {
  if (equipPageSelect) equipPageSelect->SetToggleOn("ToggleCheck");
  // Called directly so that the mode is set whether or not switching the toggle raises
  // clickOnInxEvent. The argument is one below the enum value because OnSelectSystemType adds the
  // one back.
  OnSelectSystemType(static_cast<int32_t>(EquipSystemType::Check) - 1);
  OnUpdateItemList();
  if (equipUi) equipUi->ShowEquipped();
  AudioCtrl::PlayMusic(MusicType::Lobby);
}

// ---- modes and the list ----

void EquipPage::OnSelectSystemType(int32_t index) {
  type = static_cast<EquipSystemType>(index + 1);
  // Check mode deals with one item at a time; the other modes pass -1 because they work on
  // several, and a merge needs at least two.
  if (itemMenu) itemMenu->SetSelectLimit(type == EquipSystemType::Check ? 1 : -1);
  // An open question belongs to the mode being left, so it goes before the list is rebuilt.
  CloseCheckPanel();
  OnUpdateItemList();
}

void EquipPage::OnUpdateItemList() {
  ShowList(ItemService::ToArray());
  if (balloons) balloons->Close();
}

// Used when the inventory announces a change. Unlike the overload without arguments, it leaves an
// open item card showing.
void EquipPage::OnUpdateItemList(const std::vector<ItemPtr>& items) { ShowList(items); }

void EquipPage::OnBtnSort() {
  // The new order is not handed on: ShowList reads it back through GearOrder::Current.
  GearOrder::NextSort();
  AudioCtrl::PlaySound(SoundType::Button);
  OnUpdateItemList();
}

void EquipPage::OnBtnSlot() {
  GearOrder::NextSlot();
  AudioCtrl::PlaySound(SoundType::Button);
  OnUpdateItemList();
}

// Brings the captions of the sort, slot and bulk buttons in line with the current order and mode.
// A label is rewritten only when its key differs, and OnChangeLanguage then makes it take up the
// new key.
void EquipPage::ShowOrder() {
  const GearOrderSchema order = GearOrder::Current();
  const char* bulk = type == EquipSystemType::Undo    ? "ui_gear_sell_all"
                     : type == EquipSystemType::Alloy ? "ui_gear_merge_all"
                                                      : "ui_gear_equip_best";
  for (auto [label, key] :
       {std::pair{txtSort.Get(), GearOrder::SortKey(order.sort)},
        std::pair{txtSlot.Get(), GearOrder::SlotKey(order.slot)}, std::pair{txtBulk.Get(), std::string(bulk)}})
    if (label && label->keyName != key) {
      label->keyName = key;
      label->OnChangeLanguage();
    }
}

// Takes the list by value because it removes and reorders entries. Null, worn and unreadable items
// are dropped before GearOrder::Apply, so the sorting meets only items the table knows.
void EquipPage::ShowList(std::vector<ItemPtr> items) {
  std::erase_if(items, [this](const ItemPtr& i) {
    if (!i || i->isEquip) return true;
    if (GearActions::Readable(*i)) return false;
    // An id the item table does not know can be neither shown, priced nor
    // merged: it stays in the save as it is, and the log says so once.
    if (unreadableLogged_.insert(i->itemUid).second)
      Engine::Log::Warning(
          Engine::Format("EquipPage: item {0} has the unknown id {1}; it is not listed", i->itemUid, i->itemId));
    return true;
  });
  items = GearOrder::Apply(std::move(items), GearOrder::Current());
  ShowOrder();
  if (!itemMenu) return;
  // The selection does not survive a rebuild, which is why a question resting on it is closed at
  // the end.
  itemMenu->SetToggleAllOff();
  itemMenu->SetItems(items);
  if (objEmpty) objEmpty->SetActive(items.empty());
  // A selection question about items no longer selected would be stale.
  if (sellQuestionOpen_ || mergeQuestionOpen_) CloseCheckPanel();
}

// Without a menu the result is empty, which callers treat as nothing selected.
std::vector<ItemPtr> EquipPage::Selected() const {
  return itemMenu ? itemMenu->GetToggleUseList() : std::vector<ItemPtr>{};
}

// Clears both flags even when the panel is missing or already closed. Questions from the bulk
// button and from Check mode set neither flag, so a list refresh does not close them; only a
// direct call to this method does.
void EquipPage::CloseCheckPanel() {
  sellQuestionOpen_ = mergeQuestionOpen_ = false;
  if (checkPanel && checkPanel->IsOpenPanel()) checkPanel->Close();
}

void EquipPage::OpenBottomQuestion(Vexlo::PanelData data) {
  if (!checkPanel) return;
  Engine::Ref<EquipPage> self(this);
  // The caller's close handler is moved into a wrapper that runs it first and then gives the
  // reserved space back to the list. Tying this to closing covers each way the question can end,
  // so callers need not release the space in their own handlers.
  data.closeEvent = [self, closed = std::move(data.closeEvent)] {
    if (closed) closed();
    if (self && self->itemMenu) self->itemMenu->ReserveBottom(0);
  };
  if (itemMenu) itemMenu->ReserveBottom(questionHeight);
  checkPanel->Open(std::move(data));
}

// Check mode has no branch here, since its question comes from the click and not from the
// selection.
void EquipPage::OnItemSelect(const std::string& name) {
  (void)name;  // every change of the selection is looked at as a whole
  if (type == EquipSystemType::Alloy) {
    SelecetItemFromAlloy();
    AudioCtrl::PlaySound(SoundType::Button);
  } else if (type == EquipSystemType::Undo) {
    SelectItemFromUndo();
    AudioCtrl::PlaySound(SoundType::Undo);
  }
}

// ---- check mode ----

void EquipPage::OnBalloons(const ItemPtr& item) {
  // Shows the card of the clicked item together with a comparison against the item worn in the
  // same Type.
  if (type != EquipSystemType::Check || !item || !balloons) return;
  balloons->Open(item->ToString(false, item->magazine));
  // Beside the card, line for line: what wearing it would change.
  if (txtCompare) txtCompare->SetText(ItemCompare::Column(*item, EquipService::GetEquip(item->Type()).get()));
}

void EquipPage::OnEquipItem(const ItemPtr& item) {
  if (type != EquipSystemType::Check || !item || !checkPanel) return;
  AudioCtrl::PlaySound(SoundType::Button);
  Engine::Ref<EquipPage> self(this);
  // Only the id is kept for the answer, because the item may be sold, merged or put on while the
  // question is open. This question is opened on checkPanel directly, so no space is reserved
  // under the list.
  const int64_t uid = item->itemUid;
  CloseCheckPanel();  // the latest item asked about replaces an earlier question
  checkPanel->Open({.title = Text("equip_check_title"),
                    .content = Text("equip_check_content", {item->ItemName()}),
                    .okEvent =
                        [self, uid] {
                          if (!self) return;
                          // Equip what is stored under that id now (a stale copy is not trusted).
                          if (auto stored = ItemService::Find(uid); stored && !stored->isEquip && self->equipUi)
                            self->equipUi->EquipItem(*stored);
                          if (self->balloons) self->balloons->Close();
                        },
                    .cancelEvent =
                        [self] {
                          if (self && self->balloons) self->balloons->Close();
                        }});
}

// ---- sell mode ----

void EquipPage::SelectItemFromUndo() {
  const auto selected = Selected();
  if (selected.empty()) {
    CloseCheckPanel();
    return;
  }
  // Summed from zero on every change, so taking an item out lowers the price: items worth 30 and
  // 20 give 50, and dropping the second gives 30.
  sellCoin = 0;
  for (const auto& item : selected) sellCoin += TableManager::item().Find(item->itemId).MoneySell();
  const std::string content = Text("equip_sell_content", {sellCoin});
  // While the sell question is open only its text changes, which spares closing and reopening it
  // at each tap. The flag is needed as well as IsOpenPanel, since the open panel could hold
  // another question.
  if (checkPanel && checkPanel->IsOpenPanel() && sellQuestionOpen_) {
    checkPanel->EditContent(content);
    return;
  }
  CloseCheckPanel();
  if (!checkPanel) return;
  Engine::Ref<EquipPage> self(this);
  // Set after CloseCheckPanel, which would otherwise clear it again.
  sellQuestionOpen_ = true;
  OpenBottomQuestion({.title = Text("equip_sell_title"),
                      .content = content,
                      .okEvent =
                          [self] {
                            if (self) self->OnUndoItems();
                          },
                      .cancelEvent =
                          [self] {
                            if (self) self->OnUpdateItemList();
                          },
                      .closeEvent =
                          [self] {
                            if (self) self->sellQuestionOpen_ = false;
                          },
                      .txtSoundOk = "Pay"});
}

void EquipPage::OnUndoItems() {
  const auto selected = Selected();
  if (selected.empty()) return;
  // The message reports what the balance really gained, not the sellCoin estimate: going from 100
  // to 150 reads as 50.
  const int32_t before = PlayerService::GetMoney();
  EquipService::SellItems(selected);
  const int32_t paid = PlayerService::GetMoney() - before;
  Vexlo::VxPanel::OpenPanel({.panelName = std::string(PanelName::MessagePanel),
                             .title = Text("equip_sell_title"),
                             .content = Text("equip_sell_get", {paid})});
}

// ---- merge mode ----

void EquipPage::SelecetItemFromAlloy() {
  // Asks about a merge once two or more items are selected. This is the first of two steps:
  // agreeing leads to OpenCheckPanel, which shows the result before anything is merged.
  const auto selected = Selected();
  if (selected.size() < 2) {
    if (mergeQuestionOpen_) CloseCheckPanel();  // it asked about a selection that is gone
    return;
  }
  std::vector<int64_t> uids;
  for (const auto& item : selected) uids.push_back(item->itemUid);
  // The question names what the merge makes, at the level the preview shows;
  // lines that refuse a merge are reported when it is confirmed.
  std::string result = selected.front()->ItemName();
  try {
    result = EquipService::ShowMergeItem(uids)->ItemName();
  } catch (const Engine::Error&) {
  }
  const std::string content = Text("equip_merge_content", {static_cast<int32_t>(selected.size()), result});
  // The question is reopened on every change instead of edited in place, because its ok handler
  // has captured the content and would pass the old text on to OpenCheckPanel.
  CloseCheckPanel();
  if (!checkPanel) return;
  Engine::Ref<EquipPage> self(this);
  mergeQuestionOpen_ = true;
  OpenBottomQuestion({.title = Text("equip_merge_title"),
                      .content = content,
                      .okEvent =
                          [self, content] {
                            if (!self) return;
                            // The selection as it is when the question is answered.
                            std::vector<int64_t> ids;
                            for (const auto& item : self->Selected()) ids.push_back(item->itemUid);
                            // Counted again, since the selection may have shrunk below two since
                            // the question was opened.
                            if (ids.size() >= 2) self->OpenCheckPanel(ids, content);
                          },
                      .cancelEvent =
                          [self] {
                            if (self && self->itemMenu) self->itemMenu->SetToggleAllOff();
                          },
                      .closeEvent =
                          [self] {
                            if (self) self->mergeQuestionOpen_ = false;
                          }});
}

// Runs a step that may refuse a merge by throwing Engine::Error. A refusal clears the selection,
// closes the question and shows the reason, and the false result tells the caller to stop.
// Exceptions of other types pass through to the caller.
bool EquipPage::TryMerge(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const Engine::Error& e) {
    Engine::Log::Warning(std::string("EquipPage: merge refused: ") + e.what());
    if (itemMenu) itemMenu->SetToggleAllOff();
    CloseCheckPanel();
    Vexlo::VxPanel::OpenPanel({.panelName = std::string(PanelName::MessagePanel),
                               .title = Text("equip_merge_title"),
                               .content = Text("equip_merge_refused", {std::string(e.what())})});
    return false;
  }
}

void EquipPage::OpenCheckPanel(const std::vector<int64_t>& itemUids, const std::string& content) {
  // Exactly two items go to the side-by-side AlloyPanel, which asks its own yes or no. Three or
  // more get a text preview in the balloon and a second question in checkPanel.
  if (itemUids.size() == 2) {
    if (panelAlloy) TryMerge([&] { panelAlloy->Open(itemUids[0], itemUids[1]); });
    return;
  }
  Engine::Ref<EquipPage> self(this);
  std::string preview;
  // The preview is worked out before anything opens, so a refused merge leaves only the refusal
  // message on screen.
  if (!TryMerge([&] { preview = EquipService::ShowMergeItem(itemUids)->ToString(); })) return;
  if (balloons) {
    // Check mode may have left a comparison here, which would have nothing to do with the merge
    // preview.
    if (txtCompare) txtCompare->SetText("");
    // Cancelling the preview also withdraws the question that goes with it, so neither is left
    // open alone.
    balloons->Open(preview, [self] {
      if (!self) return;
      if (self->itemMenu) self->itemMenu->SetToggleAllOff();
      self->CloseCheckPanel();
    });
  }
  if (!checkPanel) return;
  OpenBottomQuestion({.title = Text("equip_merge_check"),
                      .content = content,
                      .okEvent =
                          [self, itemUids] {
                            if (!self) return;
                            if (self->balloons) {
                              self->balloons->cancelOneEvent = nullptr;  // the preview's cancel is over
                              self->balloons->Close();
                            }
                            EquipService::MergeItem(itemUids);
                            self->OnUpdateItemList();
                          },
                      .cancelEvent =
                          [self] {
                            if (!self) return;
                            if (self->itemMenu) self->itemMenu->SetToggleAllOff();
                            if (self->balloons) {
                              // Dropped before Close, so that closing the balloon from here cannot
                              // run the preview's cancel handler, which would call CloseCheckPanel
                              // in turn.
                              self->balloons->cancelOneEvent = nullptr;
                              self->balloons->Close();
                            }
                          },
                      .txtSoundOk = "Alloy"});
}

// ---- many items at once ----

void EquipPage::Message(const std::string& titleKey, const std::string& content) {
  // The title is a language key and is looked up here, while the content must already be finished
  // text.
  Vexlo::VxPanel::OpenPanel(
      {.panelName = std::string(PanelName::MessagePanel), .title = Text(titleKey), .content = content});
}

void EquipPage::OnBtnBulk() {
  AudioCtrl::PlaySound(SoundType::Button);
  if (type == EquipSystemType::Undo)
    SellAll();
  else if (type == EquipSystemType::Alloy)
    MergeAll();
  else
    EquipBest();
}

void EquipPage::SellAll() {
  int32_t rarity = 0;
  // The highest rarity in the selection sets the bound handed to OfferSale: rarities 1 and 3 give
  // 3. With nothing selected it stays 0.
  for (const auto& item : Selected()) rarity = std::max(rarity, GearOrder::Rarity(*item));
  CloseCheckPanel();
  const SellOffer offer = GearActions::OfferSale(rarity);
  if (offer.items.empty()) {
    Message("equip_sell_title", Text("gear_sell_all_none"));
    return;
  }
  Engine::Ref<EquipPage> self(this);
  // The handler keeps its own copy of the offer, so what goes to Sell is the offer whose count and
  // price the player was shown, whatever is selected by then.
  OpenBottomQuestion(
      {.title = Text("equip_sell_title"),
       .content = Text("gear_sell_all_content", {static_cast<int32_t>(offer.items.size()),
                                                 Text("ui_gear_rarity_" + std::to_string(rarity)), offer.money}),
       .okEvent =
           [self, offer] {
             if (!self) return;
             const int32_t paid = GearActions::Sell(offer);
             self->Message("equip_sell_title", Text("equip_sell_get", {paid}));
           },
       .txtSoundOk = "Pay"});
}

void EquipPage::MergeAll() {
  const auto selected = Selected();
  if (selected.empty()) {
    Message("equip_merge_title", Text("gear_merge_all_pick"));
    return;
  }
  CloseCheckPanel();
  MergeOffer offer;
  // Only the first selected item matters: the offer is built around it and the rest of the
  // selection is ignored.
  if (!TryMerge([&] { offer = GearActions::OfferMerge(selected.front()->itemUid); })) return;
  if (!offer.result) {
    Message("equip_merge_title", Text("gear_merge_all_none"));
    return;
  }
  Engine::Ref<EquipPage> self(this);
  // The text counts one fewer than the ids in the offer, so an offer of 4 ids reads as 3.
  OpenBottomQuestion({.title = Text("equip_merge_title"),
                      .content = Text("gear_merge_all_content",
                                      {static_cast<int32_t>(offer.itemUids.size() - 1), offer.result->ItemName()}),
                      .okEvent =
                          [self, offer] {
                            if (!self) return;
                            // Guarded a second time because the merge can still be refused at this
                            // point, for instance when the items changed while the question was
                            // open. The list is rebuilt either way.
                            self->TryMerge([&] { GearActions::Merge(offer); });
                            self->OnUpdateItemList();
                          },
                      .cancelEvent =
                          [self] {
                            if (self && self->itemMenu) self->itemMenu->SetToggleAllOff();
                          },
                      .txtSoundOk = "Alloy"});
}

// Acts at once without asking. The worn gear is redrawn here because GearActions works without
// equipUi, and a count of 0 gets a message of its own.
void EquipPage::EquipBest() {
  CloseCheckPanel();
  if (balloons) balloons->Close();
  const int32_t equipped = GearActions::EquipBest();
  if (equipUi) equipUi->ShowEquipped();
  Message("ui_gear_equip_best", equipped > 0 ? Text("gear_equip_best_done", {equipped}) : Text("gear_equip_best_none"));
}

}  // namespace Tolvane
