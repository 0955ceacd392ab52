#pragma once
// LayoutRebuilder: the layout pass over a rect transform's tree, in four sweeps:
//   1. horizontal sizes, children before parents (CalculateLayoutInputHorizontal)
//   2. horizontal placement, parents before children: self controllers (fitters) of an
//      object before its group (SetLayoutHorizontal)
//   3. and 4. the same vertically, so heights can depend on the widths just set
// Only active objects and enabled components take part.
namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
 public:
  static void Rebuild(RectTransform* root);
  // Rebuilds the tree now (the same pass, for code that reads sizes right after a change).
  static void ForceRebuildLayoutImmediate(RectTransform* root) { Rebuild(root); }

 private:
  friend class UISystem;
  // The pass of a root canvas's tree: each rect transform in it remembers the canvas (by
  // instance id), so that moving it out later marks that canvas too.
  static void Rebuild(RectTransform* root, int canvasId);
};

}  // namespace Engine::UI
