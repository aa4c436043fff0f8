#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row from the
// upper-left corner. The column count is fixed, follows from a fixed row
// count, or (Flexible) is as many cells as fit the group's width. Children
// are sized to the cell.
#include "Engine/Core/Math.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size);
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint, int count = 2);
  int ConstraintCount() const { return constraintCount_; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCells(0); }
  void SetLayoutVertical() override { SetCells(1); }

  // Columns and rows the grid uses for `count` children at its current size.
  void CellCounts(int count, int& columns, int& rows) const;

 private:
  void SetCells(int axis);
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine
