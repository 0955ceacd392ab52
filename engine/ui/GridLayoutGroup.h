#pragma once
// GridLayoutGroup: children in cells of cellSize with spacing, filled from startCorner along
// startAxis. The column count is fixed (FixedColumnCount), the row count is fixed
// (FixedRowCount), or as many columns as fit the width (Flexible). The block of used cells is
// aligned inside the padding.
#include "engine/core/MathTypes.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { SetLayoutSetting(this, _cellSize, size); }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { SetLayoutSetting(this, _spacing, spacing); }
  Corner StartCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) { SetLayoutSetting(this, _startCorner, corner); }
  Axis StartAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis) { SetLayoutSetting(this, _startAxis, axis); }
  Constraint GetConstraint() const { return _constraint; }
  void SetConstraint(Constraint constraint) { SetLayoutSetting(this, _constraint, constraint); }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) { SetLayoutSetting(this, _constraintCount, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);

  Vector2 _cellSize{100, 100};
  Vector2 _spacing{0, 0};
  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;

  static const bool registered;
};

}  // namespace Engine::UI
