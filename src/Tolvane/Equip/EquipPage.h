#pragma once
// The equipment page: the equipped slots (EquipUi) and the unequipped
// inventory as a selectable list, highest level first. The mode switch
// (toggles ordered Undo, Alloy, Check) decides what selecting does:
//   Check  one item at a time: its card in the balloon, beside it how it
//          differs from the item worn in its slot, and the question whether
//          to equip it
//   Undo   any number: one question whose amount follows every change of
//          the selection; confirming sells what is selected then and
//          reports what was paid
//   Alloy  any number: from two on, the merge question (two items: the
//          side-by-side panel; more: a preview in the balloon, then a
//          confirmation)
// The page opens in Check mode. Every change goes through the equipment
// service; the list follows the inventory's change event. The list's order
// and slot filter are the player's (GearOrder), switched by two buttons that
// name the choice in use. A third button acts on many items at once, as the
// mode says (GearActions): in Undo it sells every unequipped item at or below
// the highest rarity selected (common with nothing selected), in Alloy it
// merges every spare of the first selected item's kind into it, in Check it
// equips the best of each slot; selling and merging ask once, naming how many
// items, the money or the resulting item.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Tolvane/Equip/AlloyPanel.h"
#include "Tolvane/Equip/EquipSystemType.h"
#include "Tolvane/Equip/EquipUi.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxBalloons.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"

namespace Tolvane {

class EquipPage : public Vexlo::VxPage {
 public:
  EquipSystemType type = EquipSystemType::Check;
  Engine::Ref<ItemMenu> itemMenu;
  Engine::Ref<EquipUi> equipUi;
  Engine::Ref<AlloyPanel> panelAlloy;
  Engine::Ref<Vexlo::VxBalloons> balloons;
  Engine::Ref<Engine::Text> txtCompare;  // beside the card in the balloon: the change from the worn item (optional)
  Engine::Ref<Vexlo::VxPanelCheck> checkPanel;
  Engine::Ref<Vexlo::VxToggleGroup> equipPageSelect;  // Undo, Alloy, Check ("ToggleCheck")
  Engine::Ref<Engine::Button> btnBack;
  Engine::Ref<Engine::GameObject> objEmpty;    // shown when the list is empty (optional)
  Engine::Ref<Engine::Button> btnSort;         // the next order (optional)
  Engine::Ref<Engine::Button> btnSlot;         // the next slot filter (optional)
  Engine::Ref<Vexlo::VxLanguageText> txtSort;  // the order in use
  Engine::Ref<Vexlo::VxLanguageText> txtSlot;  // the slot filter in use
  Engine::Ref<Engine::Button> btnBulk;         // the mode's action on many items (optional)
  Engine::Ref<Vexlo::VxLanguageText> txtBulk;
  int32_t sellCoin = 0;
  // How far the sell and merge questions reach up over the bottom of the
  // list (scene-set): while one is open the list can scroll every row above it.
  float questionHeight = 0;

  void OnSelectSystemType(int32_t index);
  void OnItemSelect(const std::string& name);
  void OnEquipItem(const ItemPtr& item);
  void OnBalloons(const ItemPtr& item);
  void SelectItemFromUndo();
  // Sells what is selected now and reports the money it brought.
  void OnUndoItems();
  void SelecetItemFromAlloy();
  void OpenCheckPanel(const std::vector<int64_t>& itemUids, const std::string& content);
  void OnUpdateItemList();
  void OnUpdateItemList(const std::vector<ItemPtr>& items);
  void OnBtnSort();
  void OnBtnSlot();
  void OnBtnBulk();

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnOpen() override;

 private:
  std::vector<ItemPtr> Selected() const;
  void ShowList(std::vector<ItemPtr> items);
  void ShowOrder();
  void SellAll();
  void MergeAll();
  void EquipBest();
  void Message(const std::string& titleKey, const std::string& content);
  void CloseCheckPanel();
  // Opens the question at the bottom, keeping the list reachable above it.
  void OpenBottomQuestion(Vexlo::PanelData data);
  // Runs a merge step; a merge the items refuse (lines that cannot be
  // merged) is reported, the selection cleared and nothing changed.
  bool TryMerge(const std::function<void()>& step);
  // The open question is the sell question (so its amount may be replaced).
  std::unordered_set<int64_t> unreadableLogged_;  // items left out of the list, logged once
  bool sellQuestionOpen_ = false;
  bool mergeQuestionOpen_ = false;
};

}  // namespace Tolvane
