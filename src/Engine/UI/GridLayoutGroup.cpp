/*
 * Arranges children in equal cells, row by row from the first. The two Calculate methods report
 * the sizes the grid needs, and SetCells places the children along one axis. CellCounts gives the
 * vertical calculation and the placement the same column and row counts; for a flexible grid these
 * depend on the current width, so the width must be settled before the height is calculated.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/RectTransform.h"

namespace Engine {

void GridLayoutGroup::SetCellSize(Vector2 size) {
  cellSize_ = size;
  Changed();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  spacing_ = spacing;
  Changed();
}
void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
  constraint_ = constraint;
  // At least 1, since the count is later used as a divisor.
  constraintCount_ = std::max(1, count);
  Changed();
}

namespace {
// Rounds up for non-negative counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  const int n = static_cast<int>(LayoutChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = std::max(1, CeilDiv(n, constraintCount_));
  } else {
    // A flexible grid prefers to be about square: 10 children give a root of 3.16, so 4 columns.
    // Its minimum stays at one column.
    preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
  }
  const float padding = GetPadding().Horizontal();
  auto width = [&](int columns) { return padding + cellSize_.x * columns + spacing_.x * (columns - 1); };
  SetTotals(0, width(minColumns), width(preferredColumns), -1);
}

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
  const Vector2 size = rectTransform()->Size();
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = CeilDiv(count, columns);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = CeilDiv(count, rows);
  } else {
    // One spacing is added because n columns have only n - 1 gaps. Inner width 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3 columns; the small extra keeps rounding from losing
    // an exact fit.
    const float inner = size.x - GetPadding().Horizontal() + spacing_.x + 0.001f;
    columns = std::max(1, static_cast<int>(std::floor(inner / (cellSize_.x + spacing_.x))));
    rows = CeilDiv(count, columns);
  }
  columns = std::max(columns, 1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(LayoutChildren().size());
  int columns = 1, rows = 0;
  CellCounts(n, columns, rows);
  // The clamp keeps an empty grid, with 0 rows, from subtracting a spacing.
  const float height = GetPadding().Vertical() + cellSize_.y * rows + spacing_.y * std::max(0, rows - 1);
  SetTotals(1, height, height, -1);
}

void GridLayoutGroup::SetCells(int axis) {
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  int columns = 1, rows = 0;
  CellCounts(n, columns, rows);
  // Only occupied columns count for alignment: 2 children in a grid of 5 columns are aligned as a
  // block 2 cells wide.
  const int usedColumns = std::min(columns, std::max(n, 1));
  const float requiredX = cellSize_.x * usedColumns + spacing_.x * (usedColumns - 1);
  const float requiredY = cellSize_.y * rows + spacing_.y * std::max(0, rows - 1);
  const float start = StartOffset(axis, axis == 0 ? requiredX : requiredY);
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1, both counted from 0.
    const int cell = axis == 0 ? i % columns : i / columns;
    const float step = axis == 0 ? cellSize_.x + spacing_.x : cellSize_.y + spacing_.y;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], axis, start + step * cell,
                      axis == 0 ? cellSize_.x : cellSize_.y);
  }
}

}  // namespace Engine
