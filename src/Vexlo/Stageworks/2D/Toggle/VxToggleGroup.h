#pragma once
// VxToggleGroup: ties toggles together and limits how many are on at once
// (tickCount: 1 for tabs and single selection, 0 or less for no limit). When
// a tap goes over the limit, the oldest selections are switched off first.
//
// Members come from toggleList (set in the scene, indexed in order when the
// group is created) or AddItem. When the group first becomes active it takes
// in the members that are on (applying the limit) and, with isFirstItemTrue
// and none on, switches the first one on.
//
// Events: clickOnEvent(object name of the oldest member still on, or of the
// toggle switched off when none is), clickOnInxEvent(index of a member
// switched on), updateToggleEvent(every member whose state it handles).
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleBase.h"

namespace Vexlo {

class VxToggleGroup : public Engine::Component {
 public:
  int32_t tickCount = 1;
  bool isClickOff = true;
  bool isFirstItemTrue = false;
  std::vector<Engine::Ref<VxToggleBase>> toggleList;  // members in index order

  Engine::Event<std::string> clickOnEvent;
  Engine::Event<int32_t> clickOnInxEvent;
  Engine::Event<VxToggleBase*> updateToggleEvent;

  // The object name of the oldest member still on, or the empty text.
  std::string CurrentName() const;

  // Throws "Add item is error, ..." for no toggle and "Setting Toggle
  // tickCount Error, ..." for an on toggle that does not fit the limit.
  void AddItem(VxToggleBase* toggle);
  // Removes a member; it keeps its state and stays among the on members if
  // it was on. Throws "index = {0}" (an ArgumentError) outside the list.
  void RemoveAt(int32_t index);
  // Switches a member on through the group (its own events are not raised).
  // Throws "{0}::SetToggleOn() index = {1}, toggleList.Count = {2}" outside the list.
  void SetToggleOn(int32_t index);
  // Throws "Can not find item, name = ..." for no member of that name.
  void SetToggleOn(const std::string& name);
  void SetAllOff();
  void SetTickCount(int32_t count = -1) { tickCount = count; }
  std::vector<VxToggleBase*> GetUseList() const;  // the on members, oldest first
  std::vector<VxToggleBase*> ToArray() const;     // every member
  int32_t Count() const { return static_cast<int32_t>(toggleList.size()); }
  // Destroys every member's object and empties the group.
  void DeleteAll();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnClick(VxToggleBase* toggle);
  void CloseOverflowItem();
  static void AddItemToList(std::vector<Engine::Ref<VxToggleBase>>& list, VxToggleBase* toggle);
  static void SwitchOff(VxToggleBase& toggle);
  void Bind(VxToggleBase& toggle);

  std::vector<Engine::Ref<VxToggleBase>> toggleUseList_;
};

}  // namespace Vexlo
