#include "engine/ui/LayoutRebuilder.h"

#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutParts.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
bool Takes(const Component* c) { return c->IsActiveAndEnabled() && !c->IsDestroyRequested(); }

struct Item {
  GameObject* object;
  RectTransform* rect;
  LayoutParts* unkept;
  // Up to date for a component added by an earlier sweep's callback.
  const LayoutParts& Current() const {
    if (rect) return rect->Parts();
    unkept->Refresh(object);
    return *unkept;
  }
};

struct Tree {
  std::vector<Item> order;         // active objects, parents before children
  std::deque<LayoutParts> unkept;  // parts of objects without a rect transform, for this pass only
};

void CollectPreOrder(Transform* t, Tree& tree) {
  GameObject* go = t->GetGameObject();
  if (!go->ActiveInHierarchy()) return;
  if (RectTransform* rt = RectTransform::Of(go)) {
    tree.order.push_back({go, rt, nullptr});
  } else {
    tree.order.push_back({go, nullptr, &tree.unkept.emplace_back()});
  }
  for (Transform* child : t->Children()) CollectPreOrder(child, tree);
}

// By index: a callback that adds a component refreshes the list under the loop.
void CalculateInputs(const LayoutParts& parts, bool horizontal) {
  for (std::size_t i = 0; i < parts.Elements().size(); ++i) {
    const auto& e = parts.Elements()[i];
    if (!Takes(e.component)) continue;
    horizontal ? e.part->CalculateLayoutInputHorizontal() : e.part->CalculateLayoutInputVertical();
  }
}

// Self controllers size the object before its group places the children (the list keeps
// them first).
void Control(const LayoutParts& parts, bool horizontal) {
  for (std::size_t i = 0; i < parts.Controllers().size(); ++i) {
    const auto& c = parts.Controllers()[i];
    if (!Takes(c.component)) continue;
    horizontal ? c.part->SetLayoutHorizontal() : c.part->SetLayoutVertical();
  }
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) { Rebuild(root, 0); }

void LayoutRebuilder::Rebuild(RectTransform* root, int canvasId) {
  if (!root) return;
  Tree tree;
  CollectPreOrder(root->GetTransform(), tree);
  if (canvasId)
    for (const Item& item : tree.order)
      if (item.rect) item.rect->_layoutTree = canvasId;
  for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) CalculateInputs(it->Current(), true);
  for (const Item& item : tree.order) Control(item.Current(), true);
  for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) CalculateInputs(it->Current(), false);
  for (const Item& item : tree.order) Control(item.Current(), false);
}

}  // namespace Engine::UI
