/*
 * Keeps a row of label buttons in step with a flat tree of items. New data selects the first level
 * 0 item, and each selection, by id or by tap, goes through SetLabelShow, which sets current_ and
 * shows the buttons up to it. A selection by id also stores the item's ids in the label, and the
 * sibling queries start from the parent id kept there.
 */
#include "Vexlo/Stageworks/2D/Breadcrumb/VxBreadcrumb.h"

#include <algorithm>

#include "Engine/Core/Format.h"

namespace Vexlo {

void VxBreadcrumb::Awake() {
  Engine::Ref<VxBreadcrumb> self(this);
  for (size_t i = 0; i < labelList.size(); ++i)
    if (labelList[i].btnLabel)
      labelList[i].btnLabel->onClick += [self, i] {
        if (self) self->OnClickLabel(static_cast<int32_t>(i));
      };
}

void VxBreadcrumb::SetItemDatas(std::vector<BreadcrumbItem> items) {
  if (labelList.empty()) throw Engine::Error("Not set labelList item, objName = " + gameObject().Name());
  itemDatas_ = std::move(items);
  for (const BreadcrumbItem& item : itemDatas_)
    if (item.index == 0) {
      SetLable(item);
      return;
    }
}

void VxBreadcrumb::SetLable(int64_t id) {
  for (const BreadcrumbItem& item : itemDatas_)
    if (item.id == id) {
      SetLable(item);
      return;
    }
  throw Engine::Error(Engine::Format("Can not find item, id = {0}", id));
}

// SetLabelShow must run first, because it sets the clamped current_ that picks the label: with 3
// labels, a level 5 item lands in label 2.
void VxBreadcrumb::SetLable(const BreadcrumbItem& item) {
  SetLabelShow(item.index);
  BreadcrumbLabel& label = labelList[static_cast<size_t>(current_)];
  label.id = item.id;
  label.prevId = item.prevId;
  if (label.txtName) label.txtName->SetText(item.name);
}

void VxBreadcrumb::SetLabelShow(int32_t index) {
  const int32_t last = static_cast<int32_t>(labelList.size()) - 1;
  index = std::clamp(index, 0, last);
  for (int32_t i = 0; i <= last; ++i)
    if (labelList[static_cast<size_t>(i)].btnLabel)
      labelList[static_cast<size_t>(i)].btnLabel->gameObject().SetActive(i <= index);
  current_ = index;
}

// The tapped label still holds the id from its last selection, so no item lookup is needed.
void VxBreadcrumb::OnClickLabel(int32_t index) {
  SetLabelShow(index);
  clickEvent.Raise(CurrentLabelId());
}

int64_t VxBreadcrumb::CurrentLabelId() const { return current_ < 0 ? 0 : labelList[static_cast<size_t>(current_)].id; }

std::vector<int64_t> VxBreadcrumb::GetItemIds() const {
  std::vector<int64_t> out;
  if (current_ < 0) return out;
  const int64_t prev = labelList[static_cast<size_t>(current_)].prevId;
  for (const BreadcrumbItem& item : itemDatas_)
    if (item.prevId == prev) out.push_back(item.id);
  return out;
}

// Goes two steps up: the label's prevId finds the parent, and the parent's own prevId then picks
// out its siblings. With nothing selected the search uses id 0.
std::vector<int64_t> VxBreadcrumb::GetPrevItemIds() const {
  const int64_t parentId = current_ < 0 ? 0 : labelList[static_cast<size_t>(current_)].prevId;
  const BreadcrumbItem* parent = nullptr;
  for (const BreadcrumbItem& item : itemDatas_)
    if (item.id == parentId) {
      parent = &item;
      break;
    }
  if (!parent) throw Engine::Error(Engine::Format("Can not find item, id = {0}", parentId));
  std::vector<int64_t> out;
  for (const BreadcrumbItem& item : itemDatas_)
    if (item.prevId == parent->prevId) out.push_back(item.id);
  return out;
}

}  // namespace Vexlo
