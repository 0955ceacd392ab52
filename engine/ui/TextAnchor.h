#pragma once
// Nine-way alignment of texts and of a layout group's children. The member's number is
// row * 3 + column (rows top to bottom, columns left to right).
namespace Engine::UI {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A number outside the nine (from a data file) reads as UpperLeft.
inline int AnchorIndex(TextAnchor a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i <= 8 ? i : 0;
}
// 0 left .. 1 right, and 0 top .. 1 bottom.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(AnchorIndex(a) % 3) * 0.5f; }
inline float VerticalFraction(TextAnchor a) { return static_cast<float>(AnchorIndex(a) / 3) * 0.5f; }

}  // namespace Engine::UI
