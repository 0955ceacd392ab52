#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine::UI {

namespace {
// Calls visit(group) for each enabled group from the object up, stopping after a group that
// ignores its parents or when visit returns false.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit) {
  if (!CanvasGroup::AnyExist()) return;
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    const GameObject* go = t->GetGameObject();
    if (!go->GetComponent<CanvasGroup>()) continue;  // most objects have none: no list made for them
    for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
  }
}
}  // namespace

CanvasGroup::CanvasGroup() { ++existing; }
CanvasGroup::~CanvasGroup() { --existing; }

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::CombinedAlpha(const GameObject* object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g._alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g._interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g._blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace Engine::UI
