#pragma once
// VxMenu<ItemType, DataType>: a list of item widgets bound to records. It
// fills with SetItems: grows by appending, shrinks from the end, so surviving
// items keep their places; removed items go to a pool (re-parented under
// transPool, not deactivated: that parent must keep them out of view) and
// come back oldest first before any new copy of the template is made. Item i
// is named copyName + i; pooled items copyName + "0". The items' clicks,
// long presses and toggle switch-ons come out as the menu's events.
//
// A game list is a pair of thin classes:
//
//   class QuestMenu : public Vexlo::VxMenu<QuestRow, QuestSchemaPtr> {};
//   // builder: menu.objCopy = &templateRow;   (an inactive object)
//   //          menu.transPool = &pool->transform();  (under a hidden object)
//   //          menu.transUse = &content->transform(); (default: its own)
//   //          menu.toggleGroup = &group;  (optional: selectable items)
//   // code:    menu.SetItems(records); menu.clickEvent += ...;
//
// The template is kept inactive; each new copy is activated once, when it is
// made. With a pool parent the menu never changes an item's active state
// after that; without one, pooled items are deactivated and activated again
// when reused.
//
// DataType may be a pointer-like type (absent records are not given to the
// item) or a value type (every value is given).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenuItem.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"

namespace Vexlo {

template <class ItemType, class DataType>
class VxMenu : public Engine::Component {
  static_assert(std::is_base_of_v<VxMenuItem<DataType>, ItemType>, "a menu's items derive from VxMenuItem<DataType>");

 public:
  Engine::Ref<ItemType> objCopy;                // the template (kept inactive)
  Engine::Ref<Engine::Transform> transUse;      // parent of the items in use; default: own
  Engine::Ref<Engine::Transform> transPool;     // parent of the pooled items
  std::vector<Engine::Ref<ItemType>> itemList;  // in use, display order; may be pre-filled
  std::vector<Engine::Ref<ItemType>> poolList;  // pooled, oldest first
  Engine::Ref<VxToggleGroup> toggleGroup;       // default: the group on its own object
  std::string copyName = "Item";

  Engine::Event<DataType> clickEvent;
  Engine::Event<DataType> longDownEvent;
  Engine::Event<int32_t> clickToggleOnEvent;

  int32_t Count() const { return static_cast<int32_t>(itemList.size()); }

  // Shows `dataAr`: item i gets record i (OnSet runs for every item).
  std::vector<ItemType*> SetItems(const std::vector<DataType>& dataAr) {
    if (dataAr.empty()) {
      GetItems(0);
      return {};
    }
    std::vector<ItemType*> items = GetItems(static_cast<int32_t>(dataAr.size()));
    for (size_t i = 0; i < items.size(); ++i) {
      items[i]->Set(dataAr[i]);
      items[i]->SetIndex(static_cast<int32_t>(i), copyName);
    }
    return items;
  }
  void OnSetItems(const std::vector<DataType>& dataAr) { SetItems(dataAr); }

  // Appends an item (from the pool, else a new copy); nothing, with an error
  // in the log, when there is no template and the pool is empty.
  ItemType* AddItem(const DataType& data) { return AddItemWith(&data); }
  ItemType* AddItem() { return AddItemWith(nullptr); }

  void Clear() { SetItems({}); }
  void Open() {
    gameObject().SetActive(true);
    OnOpen();
  }
  void Close() {
    gameObject().SetActive(false);
    OnClose();
  }
  void OnBtnClick() {
    if (gameObject().ActiveSelf())
      Close();
    else
      Open();
  }

  std::vector<ItemType*> ToArray() const { return Living(itemList); }
  std::vector<VxToggleBase*> ToToggleArray() const {
    return toggleGroup ? toggleGroup->ToArray() : std::vector<VxToggleBase*>{};
  }
  // The records of the selected items, in the order they were switched on.
  // A toggle that is on but whose item has left the menu is skipped.
  std::vector<DataType> GetToggleUseList() const {
    std::vector<DataType> out;
    if (!toggleGroup) return out;
    for (VxToggleBase* t : toggleGroup->GetUseList()) {
      ItemType* item = GetItem(t->index);
      if (item && item->Toggle() == t) out.push_back(item->data());
    }
    return out;
  }
  // Nothing to switch off without a group.
  void SetToggleAllOff() {
    if (toggleGroup) toggleGroup->SetAllOff();
  }
  // Selects item `index` through the group and raises its clickEvent (so the
  // menu's clickEvent follows, not clickToggleOnEvent).
  void SetCurrentToggle(int32_t index) {
    if (!toggleGroup) throw Engine::Error(gameObject().Name() + "::SetCurrentToggle() the menu has no toggle group");
    toggleGroup->SetToggleOn(index);
    if (ItemType* item = GetItem(index)) item->clickEvent.Raise(item->data());
  }
  // Destroys every item, in use and pooled, and the group's members.
  void DeleteAll() {
    for (const auto& i : itemList)
      if (i) Engine::Destroy(&i->gameObject());
    for (const auto& i : poolList)
      if (i) Engine::Destroy(&i->gameObject());
    itemList.clear();
    poolList.clear();
    if (toggleGroup) toggleGroup->DeleteAll();
  }
  void MarkLayoutForRebuild() {
    Engine::Transform* use = UseTransform();
    if (Engine::RectTransform* r = use->gameObject().rectTransform()) Engine::Layout::MarkLayoutForRebuild(*r);
    for (Engine::GameObject* child : use->gameObject().Children())
      if (Engine::RectTransform* r = child->rectTransform()) Engine::Layout::MarkLayoutForRebuild(*r);
  }

 protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}

  // Grows (appending) or shrinks (from the end) to `count` items.
  std::vector<ItemType*> GetItems(int32_t count) {
    Prune();
    while (Count() > count) RemItem(Count() - 1);
    while (Count() < count)
      if (!AddItemWith(nullptr)) break;
    return Living(itemList);
  }

  void Awake() final {
    if (!transUse) transUse = &transform();
    if (objCopy) copyName = objCopy->gameObject().Name();
    Prune();
    for (size_t i = 0; i < itemList.size(); ++i) {
      InitItem(*itemList[i]);
      SetItemInfo(*itemList[i], static_cast<int32_t>(i), nullptr);
    }
    if (!toggleGroup) toggleGroup = GetComponent<VxToggleGroup>();
  }

 private:
  static std::vector<ItemType*> Living(const std::vector<Engine::Ref<ItemType>>& list) {
    std::vector<ItemType*> out;
    for (const auto& i : list)
      if (i) out.push_back(i.Get());
    return out;
  }
  void Prune() {
    std::erase_if(itemList, [](const Engine::Ref<ItemType>& i) { return !i; });
    std::erase_if(poolList, [](const Engine::Ref<ItemType>& i) { return !i; });
  }
  Engine::Transform* UseTransform() {
    if (!transUse) transUse = &transform();
    return transUse.Get();
  }
  static bool Present(const DataType& data) {
    if constexpr (requires { data == nullptr; })
      return !(data == nullptr);
    else
      return true;
  }

  void InitItem(ItemType& item) {
    Engine::Ref<VxMenu> self(this);
    item.clickEvent += [self](DataType d) {
      if (self) self->clickEvent.Raise(d);
    };
    item.longDownEvent += [self](DataType d) {
      if (self) self->longDownEvent.Raise(d);
    };
    item.clickToggleOnEvent += [self](int32_t index) {
      if (self) self->clickToggleOnEvent.Raise(index);
    };
  }
  void SetItemInfo(ItemType& item, int32_t index, const DataType* data) {
    item.SetIndex(index, copyName);
    if (data && Present(*data)) item.Set(*data);
  }
  ItemType* GetItem(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return itemList[static_cast<size_t>(index)].Get();
  }

  ItemType* AddItemWith(const DataType* data) {
    Prune();
    Engine::Transform* use = UseTransform();
    ItemType* item = nullptr;
    if (poolList.empty()) {
      if (!objCopy) {
        Engine::Log::Error(" VxMenu<T1,T2> itemCopy is Not VxMenuItem<T2>");
        return nullptr;
      }
      item = &Engine::Instantiate(*objCopy, use);
      if (!item->gameObject().ActiveSelf()) item->gameObject().SetActive(true);
      InitItem(*item);
    } else {
      item = poolList.front().Get();
      poolList.erase(poolList.begin());
      if (!transPool) item->gameObject().SetActive(true);
    }
    item->gameObject().SetParent(&use->gameObject(), false);
    SetItemInfo(*item, Count(), data);
    itemList.emplace_back(item);
    if (VxToggleBase* t = item->Toggle(); t && toggleGroup) toggleGroup->AddItem(t);
    return item;
  }

  void RemItem(int32_t index) {
    if (index >= Count()) {
      Engine::Log::Warning("VxDropMenu::RemItem() index = " + std::to_string(index) +
                           ", itemList.Count = " + std::to_string(Count()));
      return;
    }
    ItemType* item = GetItem(index);
    if (!item) return;
    itemList.erase(itemList.begin() + index);
    if (VxToggleBase* t = item->Toggle(); t && toggleGroup) {
      const std::vector<VxToggleBase*> members = toggleGroup->ToArray();
      for (size_t i = 0; i < members.size(); ++i)
        if (members[i] == t) {
          toggleGroup->RemoveAt(static_cast<int32_t>(i));
          break;
        }
    }
    if (transPool)
      item->gameObject().SetParent(&transPool->gameObject(), false);
    else
      item->gameObject().SetActive(false);  // no pool parent to hide it
    item->SetIndex(0, copyName);
    poolList.emplace_back(item);
  }
};

}  // namespace Vexlo
