/*
 * Keeps two lists: toggleList for membership and toggleUseList_ for the on members, oldest first.
 * A tap reaches OnClick through the handler that Bind attaches; Start and SetToggleOn call OnClick
 * directly, because SetSwitch raises no event. OnClick updates the on list, lets CloseOverflowItem
 * enforce the limit, and then raises the group's events. References can go empty when toggles are
 * destroyed, so methods prune a list before relying on its size or positions.
 */
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Vexlo {

namespace {
// Compares the owning objects, not the components, so two toggles on one object count as the same
// member.
bool SameObject(const Engine::Ref<VxToggleBase>& a, const VxToggleBase* b) {
  return a && b && &a->gameObject() == &b->gameObject();
}
void Prune(std::vector<Engine::Ref<VxToggleBase>>& list) {
  std::erase_if(list, [](const Engine::Ref<VxToggleBase>& t) { return !t; });
}
}  // namespace

void VxToggleGroup::Bind(VxToggleBase& toggle) {
  // The handler holds a checked reference instead of a bare this, so a toggle that outlives the
  // group can still be tapped.
  Engine::Ref<VxToggleGroup> self(this);
  toggle.clickEvent += [self](VxToggleBase* t) {
    if (self) self->OnClick(t);
  };
}

void VxToggleGroup::Awake() {
  // Pruning first keeps the indexes below free of gaps.
  Prune(toggleList);
  for (size_t i = 0; i < toggleList.size(); ++i) {
    toggleList[i]->index = static_cast<int32_t>(i);
    toggleList[i]->isClickOff = isClickOff;
    Bind(*toggleList[i]);
  }
}

void VxToggleGroup::Start() {
  Prune(toggleList);
  // Walks a copy, since OnClick raises events whose handlers may change toggleList. With tickCount
  // 1 and members 0 and 2 on, member 0 is listed first and then switched off when member 2
  // arrives.
  for (const auto& t : std::vector<Engine::Ref<VxToggleBase>>(toggleList))
    if (t) OnClick(t.Get());
  const bool anyOn = std::any_of(toggleList.begin(), toggleList.end(), [](const auto& t) { return t && t->isOn; });
  if (!toggleList.empty() && !anyOn && isFirstItemTrue) SetToggleOn(0);
}

std::string VxToggleGroup::CurrentName() const {
  for (const auto& t : toggleUseList_)
    if (t) return t->gameObject().Name();
  return "";
}

void VxToggleGroup::AddItemToList(std::vector<Engine::Ref<VxToggleBase>>& list, VxToggleBase* toggle) {
  for (const auto& t : list)
    if (SameObject(t, toggle)) return;
  list.emplace_back(toggle);
}

// Raises clickIsOnEvent but not clickEvent, so switching a toggle off here does not lead back into
// OnClick.
void VxToggleGroup::SwitchOff(VxToggleBase& toggle) {
  if (!toggle.isOn) return;
  toggle.SetSwitch(false);
  toggle.clickIsOnEvent.Raise(false);
}

// Expects the toggle to hold its new state already, and branches on that state.
void VxToggleGroup::OnClick(VxToggleBase* toggle) {
  Prune(toggleUseList_);
  updateToggleEvent.Raise(toggle);
  if (!toggle->isOn) {
    std::erase_if(toggleUseList_, [toggle](const auto& t) { return t == toggle; });
    const std::string current = CurrentName();
    // With A and B on, tapping A off reports B; tapping B off as well then reports B itself, since
    // no name is left.
    clickOnEvent.Raise(current.empty() ? toggle->gameObject().Name() : current);
    return;
  }
  AddItemToList(toggleUseList_, toggle);
  // Must follow the insertion, so the newcomer is counted and sits last, where it is the last to
  // be dropped.
  CloseOverflowItem();
  clickOnEvent.Raise(CurrentName());
  clickOnInxEvent.Raise(toggle->index);
}

void VxToggleGroup::CloseOverflowItem() {
  Prune(toggleUseList_);
  while (tickCount > 0 && static_cast<int32_t>(toggleUseList_.size()) > tickCount) {
    // Taken off the list before it is switched off, so handlers of its event see the list without
    // it. With tickCount 2 and A, B, C listed, A goes and the loop ends.
    Engine::Ref<VxToggleBase> oldest = toggleUseList_.front();
    toggleUseList_.erase(toggleUseList_.begin());
    SwitchOff(*oldest);
  }
}

void VxToggleGroup::AddItem(VxToggleBase* toggle) {
  if (!toggle) throw Engine::Error("Add item is error, item = null, please add component<VxToggleBase> is objectAdd.");
  Prune(toggleList);
  Prune(toggleUseList_);
  const bool alreadyOn = std::any_of(toggleUseList_.begin(), toggleUseList_.end(),
                                     [toggle](const auto& t) { return SameObject(t, toggle); });
  // An on toggle that is not counted yet must fit the limit; one that is
  // counted already (a pooled menu item coming back) is fine.
  if (toggle->isOn && !alreadyOn && tickCount > 0 && static_cast<int32_t>(toggleUseList_.size()) >= tickCount)
    throw Engine::Error(
        Engine::Format("Setting Toggle tickCount Error, please check setting isOn count. tickCount = {0}", tickCount));
  toggle->index = static_cast<int32_t>(toggleList.size());
  toggle->isClickOff = isClickOff;
  if (toggle->clickEvent.Empty()) Bind(*toggle);
  AddItemToList(toggleList, toggle);
  // SetToggleOn lists the toggle through OnClick, and the insertion below then finds it and adds
  // nothing. A toggle that arrives already on is otherwise listed without raising group events.
  if (toggleList.size() == 1 && isFirstItemTrue) SetToggleOn(0);
  if (!toggle->isOn) return;
  AddItemToList(toggleUseList_, toggle);
}

void VxToggleGroup::RemoveAt(int32_t index) {
  Prune(toggleList);
  if (index < 0 || index >= Count()) throw Engine::ArgumentError(Engine::Format("index = {0}", index));
  toggleList.erase(toggleList.begin() + index);
}

void VxToggleGroup::SetToggleOn(int32_t index) {
  Prune(toggleList);
  if (index < 0 || index >= Count())
    throw Engine::ArgumentError(
        Engine::Format("{0}::SetToggleOn() index = {1}, toggleList.Count = {2}", gameObject().Name(), index, Count()));
  VxToggleBase* t = toggleList[static_cast<size_t>(index)].Get();
  // A member that is already on keeps its place in the on list, but the group's events are raised
  // again.
  t->SetSwitch(true);
  OnClick(t);
}

void VxToggleGroup::SetToggleOn(const std::string& name) {
  Prune(toggleList);
  for (size_t i = 0; i < toggleList.size(); ++i)
    if (toggleList[i]->gameObject().Name() == name) {
      SetToggleOn(static_cast<int32_t>(i));
      return;
    }
  throw Engine::Error("Can not find item, name = " + name);
}

void VxToggleGroup::SetAllOff() {
  Prune(toggleUseList_);
  // The front is read anew on every pass because handlers may alter the list. isClickOff is not
  // consulted, and clickOnEvent is not raised.
  while (!toggleUseList_.empty()) {
    Engine::Ref<VxToggleBase> first = toggleUseList_.front();
    toggleUseList_.erase(toggleUseList_.begin());
    if (!first) continue;
    SwitchOff(*first);
    updateToggleEvent.Raise(first.Get());
  }
}

std::vector<VxToggleBase*> VxToggleGroup::GetUseList() const {
  std::vector<VxToggleBase*> out;
  for (const auto& t : toggleUseList_)
    if (t) out.push_back(t.Get());
  return out;
}

std::vector<VxToggleBase*> VxToggleGroup::ToArray() const {
  std::vector<VxToggleBase*> out;
  for (const auto& t : toggleList)
    if (t) out.push_back(t.Get());
  return out;
}

void VxToggleGroup::DeleteAll() {
  for (const auto& t : toggleList)
    if (t) Engine::Destroy(&t->gameObject());
  // Catches toggles that RemoveAt took out of toggleList while they were on.
  for (const auto& t : toggleUseList_)
    if (t) Engine::Destroy(&t->gameObject());
  toggleList.clear();
  toggleUseList_.clear();
}

}  // namespace Vexlo
