#pragma once
// VxVirtualGrid<ItemType, DataType>: a menu (VxMenu) over any number of
// records, laid out as a grid of equal cells inside a vertical ScrollRect,
// where only the rows in view, and `extraRows` beyond them each way, exist
// as item widgets under the content. The content is sized for every record;
// as the view scrolls, rows that leave it go back to the menu's pool and
// rows that come into view are taken from it and bound (OnSet) to their
// records. A row bound to record i is named copyName + i and has Index() i.
//
// Selection belongs to the grid, not to the widgets: it is a list of record
// indices, oldest first, limited by SetSelectLimit (1: one at a time, the
// older one let go; 0 or less: any number). A row's toggle shows whether its
// record is selected; a tap on it changes the selection and raises
// selectEvent. SetItems replaces the records and clears the selection.
//
//   builder: grid.objCopy, grid.transPool as for VxMenu; grid.transUse = the
//            ScrollRect's content; grid.scrollRect; grid.columns, cellSize,
//            spacing, padding (no layout group on the content)
//   code:    grid.SetItems(records); grid.clickEvent += ...;
//            grid.selectEvent += ...; grid.GetToggleUseList();
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ScrollRect.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"

namespace Vexlo {

template <class ItemType, class DataType>
class VxVirtualGrid : public VxMenu<ItemType, DataType> {
  using Base = VxMenu<ItemType, DataType>;

 public:
  struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Engine::Ref<Engine::ScrollRect> scrollRect;  // default: the one on its own object
  int32_t columns = 5;
  Engine::Vector2 cellSize{180, 220};
  Engine::Vector2 spacing{8, 8};
  Insets padding;
  int32_t extraRows = 1;
  // Runs after a row is bound to its record (for what the row's owner writes on it).
  std::function<void(ItemType&, const DataType&)> onBind;

  Engine::Event<> selectEvent;  // after a tap changed the selection

  // Shows `records` from the top of the list (the view keeps its place when
  // the list keeps its length); returns the rows bound now, in record order.
  std::vector<ItemType*> SetItems(const std::vector<DataType>& records) {
    if (records.size() != records_.size()) ScrollContentTo(0);
    records_ = records;
    selected_.clear();
    dirty_ = true;
    Layout();
    return Base::ToArray();
  }
  const std::vector<DataType>& Records() const { return records_; }
  int32_t RecordCount() const { return static_cast<int32_t>(records_.size()); }

  // The row bound to record `index`, or nothing when it is out of view.
  ItemType* RowOf(int32_t index) const {
    for (const auto& row : this->itemList)
      if (row && row->Index() == index) return row.Get();
    return nullptr;
  }
  // Scrolls so that record `index`'s row is in view (at the top when it was
  // above the view, at the bottom when below).
  void ScrollTo(int32_t index) {
    if (index < 0 || index >= RecordCount()) return;
    const float top = RowTop(index / std::max(1, columns));
    const float offset = ContentOffset(), view = ViewHeight();
    if (top < offset)
      ScrollContentTo(top);
    else if (top + cellSize.y > offset + view)
      ScrollContentTo(top + cellSize.y - view);
    Rebind();
  }

  // ---- selection ----
  void SetSelectLimit(int32_t limit) {
    selectLimit_ = limit;
    ApplyLimit();
    ShowSelection();
  }
  int32_t SelectLimit() const { return selectLimit_; }
  // The selected records, oldest first.
  std::vector<DataType> GetToggleUseList() const {
    std::vector<DataType> out;
    for (int32_t i : selected_) out.push_back(records_[static_cast<size_t>(i)]);
    return out;
  }
  const std::vector<int32_t>& SelectedIndices() const { return selected_; }
  bool IsSelected(int32_t index) const {
    return std::find(selected_.begin(), selected_.end(), index) != selected_.end();
  }
  void SetToggleAllOff() {
    selected_.clear();
    ShowSelection();
  }
  // Selects or lets go of record `index` as a tap on its row would, raising
  // selectEvent; out of range does nothing.
  void Select(int32_t index, bool on = true) {
    if (index < 0 || index >= RecordCount() || IsSelected(index) == on) return;
    Change(index, on);
  }
  // Selects record `index` and raises the menu's clickEvent with it.
  void SetCurrentToggle(int32_t index) {
    if (index < 0 || index >= RecordCount()) return;
    if (!IsSelected(index)) Change(index, true);
    this->clickEvent.Raise(records_[static_cast<size_t>(index)]);
  }

  // Room left under the last row, beyond the padding, so that every row can
  // be scrolled above something covering the bottom of the view (a question
  // sheet); 0 gives it back.
  void ReserveBottom(float height) {
    if (reserveBottom_ == height) return;
    reserveBottom_ = std::max(0.0f, height);
    Layout();
  }

  // Sizes the content for every record and binds the rows now in view.
  void Layout() {
    Hook();
    if (Engine::RectTransform* c = Content()) {
      const int32_t rows = RowCount();
      const float height =
          rows == 0 ? 0 : padding.top + rows * (cellSize.y + spacing.y) - spacing.y + padding.bottom + reserveBottom_;
      c->SetSizeDelta({c->SizeDelta().x, height});
    }
    ClampOffset();
    Rebind();
    if (scrollRect) scrollRect->Refresh();  // the bar's size and place
  }

  // Binds the rows in view to their records; rows already bound to a record
  // still in view keep it (nothing is drawn again for them).
  void Rebind() {
    if (rebinding_) return;
    rebinding_ = true;
    Engine::RectTransform* content = Content();
    const int32_t count = RecordCount();
    int32_t first = 0, last = -1;
    if (content && count > 0) {
      const float pitch = cellSize.y + spacing.y;
      const float offset = ContentOffset(), view = ViewHeight();
      const int32_t top = static_cast<int32_t>(std::floor((offset - padding.top) / pitch));
      // The last row with a part in view (one starting at the bottom edge is not).
      const int32_t bottom = static_cast<int32_t>(std::ceil((offset + view - padding.top) / pitch)) - 1;
      const int32_t firstRow = std::max(0, top - extraRows);
      const int32_t lastRow = std::min(RowCount() - 1, bottom + extraRows);
      first = firstRow * columns;
      last = std::min(count - 1, (lastRow + 1) * columns - 1);
    }
    const int32_t wanted = std::max(0, last - first + 1);
    // Rows whose record stays in view keep it; the others are free.
    std::vector<Engine::Ref<ItemType>> placed(static_cast<size_t>(wanted));
    std::vector<ItemType*> free;
    for (const auto& row : this->itemList) {
      if (!row) continue;
      const int32_t i = row->Index();
      if (!dirty_ && bound_.count(row.Get()) && i >= first && i <= last && !placed[static_cast<size_t>(i - first)])
        placed[static_cast<size_t>(i - first)] = row.Get();
      else
        free.push_back(row.Get());
    }
    this->itemList.clear();
    size_t nextFree = 0;
    for (int32_t slot = 0; slot < wanted; ++slot) {
      if (placed[static_cast<size_t>(slot)]) continue;
      ItemType* row = nextFree < free.size() ? free[nextFree++] : NewRow();
      if (!row) break;
      const int32_t index = first + slot;
      row->SetIndex(index, this->copyName);
      row->Set(records_[static_cast<size_t>(index)]);
      bound_.insert(row);
      Place(*row, index);
      if (onBind) onBind(*row, records_[static_cast<size_t>(index)]);
      placed[static_cast<size_t>(slot)] = row;
    }
    for (const auto& row : placed)
      if (row) this->itemList.push_back(row);
    for (; nextFree < free.size(); ++nextFree) Pool(*free[nextFree]);
    dirty_ = false;
    ShowSelection();
    rebinding_ = false;
  }

 protected:
  void Start() override { Layout(); }

 private:
  int32_t RowCount() const {
    const int32_t c = std::max(1, columns);
    return (RecordCount() + c - 1) / c;
  }
  float RowTop(int32_t row) const { return padding.top + row * (cellSize.y + spacing.y); }
  Engine::RectTransform* Content() const {
    if (scrollRect && scrollRect->content) return scrollRect->content.Get();
    return this->transUse ? this->transUse->gameObject().rectTransform() : nullptr;
  }
  float ViewHeight() const {
    Engine::RectTransform* view = scrollRect && scrollRect->viewport ? scrollRect->viewport.Get() : nullptr;
    if (!view && Content() && Content()->Parent()) view = Content()->Parent()->gameObject().rectTransform();
    return view ? view->LocalRect().height : 0;
  }
  // How far the content is scrolled up (0 at the top).
  float ContentOffset() const {
    Engine::RectTransform* c = Content();
    return c ? std::max(0.0f, c->AnchoredPosition().y) : 0;
  }
  void ScrollContentTo(float offset) {
    if (Engine::RectTransform* c = Content()) c->SetAnchoredPosition({c->AnchoredPosition().x, std::max(0.0f, offset)});
  }
  void ClampOffset() {
    Engine::RectTransform* c = Content();
    if (!c) return;
    const float most = std::max(0.0f, c->SizeDelta().y - ViewHeight());
    if (c->AnchoredPosition().y > most) ScrollContentTo(most);
  }
  void Place(ItemType& row, int32_t index) {
    Engine::RectTransform* r = row.gameObject().rectTransform();
    if (!r) return;
    const int32_t c = std::max(1, columns);
    r->SetAnchors({0, 1}, {0, 1});
    r->SetPivot({0, 1});
    r->SetSizeDelta(cellSize);
    r->SetAnchoredPosition({padding.left + (index % c) * (cellSize.x + spacing.x), -RowTop(index / c)});
  }
  ItemType* NewRow() {
    ItemType* row = Base::AddItem();
    if (!row) return nullptr;
    this->itemList.pop_back();  // Rebind keeps the list in record order itself
    if (VxToggleBase* t = row->Toggle()) {
      Engine::Ref<VxVirtualGrid> self(this);
      Engine::Ref<ItemType> item(row);
      t->clickIsOnEvent += [self, item](bool on) {
        if (self && item) self->Change(item->Index(), on);
      };
    }
    return row;
  }
  void Pool(ItemType& row) {
    bound_.erase(&row);
    if (this->transPool)
      row.gameObject().SetParent(&this->transPool->gameObject(), false);
    else
      row.gameObject().SetActive(false);
    row.SetIndex(0, this->copyName);
    this->poolList.emplace_back(&row);
  }
  void Hook() {
    if (hooked_) return;
    if (!scrollRect) scrollRect = this->template GetComponent<Engine::ScrollRect>();
    if (!scrollRect) return;
    hooked_ = true;
    Engine::Ref<VxVirtualGrid> self(this);
    scrollRect->onValueChanged += [self](Engine::Vector2) {
      if (self) self->Rebind();
    };
  }
  // A change of the selection (by a tap or by Select); the toggles follow.
  void Change(int32_t index, bool on) {
    if (index < 0 || index >= RecordCount()) return;
    std::erase(selected_, index);
    if (on) selected_.push_back(index);
    ApplyLimit();
    ShowSelection();
    selectEvent.Raise();
  }
  void ApplyLimit() {
    if (selectLimit_ > 0 && static_cast<int32_t>(selected_.size()) > selectLimit_)
      selected_.erase(selected_.begin(), selected_.end() - selectLimit_);
  }
  void ShowSelection() {
    for (const auto& row : this->itemList)
      if (row)
        if (VxToggleBase* t = row->Toggle(); t && t->IsOn() != IsSelected(row->Index())) t->SetSwitch(!t->IsOn());
  }

  std::vector<DataType> records_;
  std::vector<int32_t> selected_;
  std::unordered_set<const ItemType*> bound_;
  int32_t selectLimit_ = -1;
  float reserveBottom_ = 0;
  bool dirty_ = true;
  bool rebinding_ = false;
  bool hooked_ = false;
};

}  // namespace Vexlo
