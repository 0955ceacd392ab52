#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
template <typename T>
std::vector<T*> Enabled(GameObject* go) {
  std::vector<T*> out;
  for (T* item : go->GetComponents<T>()) {
    auto* component = dynamic_cast<Component*>(item);
    if (component && component->IsActiveAndEnabled()) out.push_back(item);
  }
  return out;
}

void CollectPreOrder(Transform* t, std::vector<GameObject*>& out) {
  GameObject* go = t->GetGameObject();
  if (!go->ActiveInHierarchy()) return;
  out.push_back(go);
  for (Transform* child : t->Children()) CollectPreOrder(child, out);
}

void Control(GameObject* go, bool horizontal) {
  std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(go);
  // Self controllers size the object before its group places the children.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root) return;
  std::vector<GameObject*> order;
  CollectPreOrder(root->GetTransform(), order);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (ILayoutElement* e : Enabled<ILayoutElement>(*it)) e->CalculateLayoutInputHorizontal();
  for (GameObject* go : order) Control(go, true);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (ILayoutElement* e : Enabled<ILayoutElement>(*it)) e->CalculateLayoutInputVertical();
  for (GameObject* go : order) Control(go, false);
}

}  // namespace Engine::UI
