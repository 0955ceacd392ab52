/*
 * Arranges children in equal cells in two stages. The calculate methods turn the child count and
 * constraint into size requests; the set methods then size the children and, in the vertical pass,
 * place them. The horizontal calculation must come first, because it makes the constraint count
 * valid for the later divisions. The flexible row count also reads the current width, so that
 * width must be settled before the vertical calculation.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
constexpr float kFitSlack = 0.001f;  // canvas units: a cell that fits to rounding still fits
// Rounds up for positive b: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
// How many cells of `cell` with `spacing` fit in `space`; at least one, also for bad sizes.
int CellsThatFit(float space, float cell, float spacing) {
  const float step = cell + spacing;
  // Written as a negation so that a NaN step also ends here.
  if (!(step > 0)) return 1;
  // One spacing is added because n cells have only n - 1 gaps: space 320, cell 100 and spacing 10
  // give 330 / 110 = 3.
  const float count = std::floor((space + spacing + kFitSlack) / step);
  return count >= 1 && count < 1e6f ? static_cast<int>(count) : 1;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  _constraintCount = std::max(1, _constraintCount);  // data files may hold any number
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = _constraintCount;
  } else if (_constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, _constraintCount);
  } else {
    // Prefers a roughly square block: 10 children ask for 4 columns, while the minimum stays at 1.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float padding = static_cast<float>(Padding().Horizontal());
  // The last subtraction removes the gap after the final column: padding 20, cells of 100, spacing
  // 10 and 3 columns give 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                        padding + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int minRows = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, _constraintCount);
  } else if (_constraint == Constraint::FixedRowCount) {
    minRows = _constraintCount;
  } else {
    const float width = Rect()->GetRect().width;
    // With 6 children and a width that fits 4 cells, this requests 2 rows.
    minRows = CeilDiv(count, CellsThatFit(width - Padding().Horizontal(), _cellSize.x, _spacing.x));
  }
  const float space = static_cast<float>(Padding().Vertical()) + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = RectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first; positions are set in the vertical sweep, once every size is known.
    for (RectTransform* child : children) {
      // Both anchors sit on the parent's top-left corner, so the size delta is the child's full
      // size.
      child->SetAnchorMin({0, 1});
      child->SetAnchorMax({0, 1});
      child->SetSizeDelta(_cellSize);
    }
    return;
  }
  if (count == 0) return;
  const Vector2 size = Rect()->GetRect().Size();
  int cellCountX = 1, cellCountY = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    cellCountX = _constraintCount;
    cellCountY = CeilDiv(count, cellCountX);
  } else if (_constraint == Constraint::FixedRowCount) {
    cellCountY = _constraintCount;
    cellCountX = CeilDiv(count, cellCountY);
  } else {
    cellCountX = CellsThatFit(size.x - Padding().Horizontal(), _cellSize.x, _spacing.x);
    cellCountY = CellsThatFit(size.y - Padding().Vertical(), _cellSize.y, _spacing.y);
  }
  // Relies on the order of the Corner enum: the remainder picks right over left, the quotient
  // lower over upper. LowerRight is 3, giving 1 and 1.
  const int cornerX = static_cast<int>(_startCorner) % 2;
  const int cornerY = static_cast<int>(_startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (_startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Limits the block to cells in use, so alignment ignores empty columns: 5 children under a
    // fixed count of 8 columns give a block 5 wide and 1 high.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
  }
  const Vector2 required{actualX * _cellSize.x + (actualX - 1) * _spacing.x,
                         actualY * _cellSize.y + (actualY - 1) * _spacing.y};
  const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x, y;
    // With 4 cells per row, the child at index 5 lands at x 1, y 1.
    if (_startAxis == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Mirrors within the used block, not the full constraint: in a block 5 wide, index 0 moves to
    // column 4.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i], 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
  }
}

}  // namespace Engine::UI
