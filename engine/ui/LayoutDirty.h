#pragma once
// Layout changes: the layout pass lays out only the canvases whose trees changed since it
// last ran. Moves and re-parenting of transforms it learns by itself; components whose
// settings change sizes or rectangles (layout elements, groups, fitters, graphics, rect
// transforms) mark their tree when a setting changes and when they are enabled or disabled.
#include <utility>

#include "engine/core/Component.h"

namespace Engine::UI {

// Marks the layout of the tree the object is in (its root canvas) as changed.
void MarkLayoutDirty(const GameObject* object);

// Sets a component's layout setting, marking its tree when the value changed.
template <typename T, typename V>
void SetLayoutSetting(const Component* owner, T& setting, V&& value) {
  if (setting == value) return;
  setting = std::forward<V>(value);
  MarkLayoutDirty(owner->GetGameObject());
}

}  // namespace Engine::UI
