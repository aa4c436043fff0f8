#pragma once
// VxBreadcrumb: the path from a tree's root to the selected node as a row of
// label buttons, one per level; tapping a label jumps back up to it. The tree
// is a flat list of items (id, parent id, level, name). Only the label of the
// selected level gets text when a node is selected; labels above keep what
// their own levels received. A node deeper than the last label shows on the
// last label.
//
//   crumb.labelList = {{.btnLabel = &b0, .txtName = &t0}, ...};  // builder
//   crumb.SetItems(careers, [](const Career& c) { return BreadcrumbItem{...}; });
//   crumb.clickEvent += [&](int64_t id) { ... crumb.SetLable(childId); };
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Vexlo {

struct BreadcrumbBase {
  int64_t id = 0;
  int64_t prevId = 0;  // the parent's id
};

struct BreadcrumbItem : BreadcrumbBase {
  int32_t index = 0;  // the level, 0 for the root
  std::string name;   // shown on the label
};

struct BreadcrumbLabel : BreadcrumbBase {
  Engine::Ref<Engine::Button> btnLabel;
  Engine::Ref<Engine::Text> txtName;
};

template <class T>
using ToBreadcrumbItem = std::function<BreadcrumbItem(const T&)>;

class VxBreadcrumb : public Engine::Component {
 public:
  std::vector<BreadcrumbLabel> labelList;  // one per level, set in the scene
  Engine::Event<int64_t> clickEvent;       // the id of the tapped label

  // Builds the tree and selects its root (the first item of level 0).
  // Throws "Not set labelList item, objName = ..." without labels.
  template <class T>
  void SetItems(const std::vector<T>& items, const ToBreadcrumbItem<T>& toItemFun) {
    if (labelList.empty()) throw Engine::Error("Not set labelList item, objName = " + gameObject().Name());
    std::vector<BreadcrumbItem> built;
    built.reserve(items.size());
    for (const T& item : items) built.push_back(toItemFun(item));
    SetItemDatas(std::move(built));
  }
  void SetItemDatas(std::vector<BreadcrumbItem> items);

  // Selects the item `id`; throws "Can not find item, id = {0}" for an unknown id.
  void SetLable(int64_t id);
  // The selected node and its siblings, in tree order.
  std::vector<int64_t> GetItemIds() const;
  // The selected node's parent and its siblings; throws "Can not find item,
  // id = {0}" while the root is selected.
  std::vector<int64_t> GetPrevItemIds() const;

  int64_t CurrentLabelId() const;
  const std::vector<BreadcrumbItem>& itemDatas() const { return itemDatas_; }
  // The position of the selected label in labelList (-1 before any).
  int32_t CurrentLabelIndex() const { return current_; }

 protected:
  void Awake() override;

 private:
  void SetLable(const BreadcrumbItem& item);
  void SetLabelShow(int32_t index);
  void OnClickLabel(int32_t index);

  std::vector<BreadcrumbItem> itemDatas_;
  int32_t current_ = -1;
};

}  // namespace Vexlo
