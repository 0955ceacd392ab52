/*
 * Passes a layout change to the root canvas, if there is one.
 */
#include "engine/ui/LayoutDirty.h"

#include "engine/ui/Canvas.h"

namespace Engine::UI {

void MarkLayoutDirty(const GameObject* object) {
  if (Canvas* root = FindRootCanvas(object)) root->SetLayoutDirty();
}

}  // namespace Engine::UI
