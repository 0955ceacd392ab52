/*
 * Subscribes to the drop-down groups found at start and lays the column out again whenever one of
 * them reports a change. OnGroupChanged takes one of two routes, depending on whether another
 * group lies above the changed one. A top-level group leads to a single rebuild of _content, while
 * a nested one rebuilds its direct parent at once and _content after a wait. OnDestroy takes the
 * subscriptions back through the references kept in _groups.
 */
#include "game/diagnostics/DevSceneLayourRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutRebuilder.h"

namespace DevTools::DebugScene {
namespace {

using Handler = Engine::Delegate<void(DebugDropDownGroup*, bool)>;

DebugDropDownGroup* NearestGroupAbove(Engine::Transform* from) {
  for (Engine::Transform* at = from; at; at = at->Parent())
    if (auto* group = at->GetGameObject()->GetComponent<DebugDropDownGroup>()) return group;
  return nullptr;
}

void Rebuild(Engine::UI::RectTransform* rect) {
  if (rect) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

const bool DevSceneLayourRebuilder::registered = Engine::TypeBuilder<DevSceneLayourRebuilder>("DevSceneLayourRebuilder")
                                                     .Base<Engine::Behaviour>()
                                                     .Field("_content", &DevSceneLayourRebuilder::_content)
                                                     .Done();

void DevSceneLayourRebuilder::Start() {
  // The search runs once, so a group created later is not followed.
  for (DebugDropDownGroup* group : Engine::Runtime::Current().FindObjectsOfType<DebugDropDownGroup>(true)) {
    _groups.emplace_back(group);
    group->OnStateChanged().Add(Handler(this, &DevSceneLayourRebuilder::OnGroupChanged));
  }
}

void DevSceneLayourRebuilder::OnDestroy() {
  for (auto& group : _groups)
    if (group) group->OnStateChanged().RemoveTarget(this);
}

void DevSceneLayourRebuilder::OnGroupChanged(DebugDropDownGroup* group, bool) {
  if (!group) return;
  Engine::Transform* parent = group->GetTransform()->Parent();
  // The search begins at the parent because the changed group would otherwise find itself.
  DebugDropDownGroup* parentGroup = parent ? NearestGroupAbove(parent) : nullptr;
  Engine::UI::MarkLayoutDirty(group->GetGameObject());
  if (!parentGroup) {
    Rebuild(_content.Get());
    return;
  }
  Rebuild(Engine::UI::RectTransform::Of(parent->GetGameObject()));
  // The outer group travels as a Ref and is tested again after the wait, since it may be destroyed
  // in the meantime.
  StartRoutine(RebuildAfterSettling(parentGroup));
}

Engine::Routine DevSceneLayourRebuilder::RebuildAfterSettling(Engine::Ref<DebugDropDownGroup> parentGroup) {
  co_await Engine::Wait::RealSeconds(kSettleSeconds);
  if (parentGroup) Engine::UI::MarkLayoutDirty(parentGroup->GetGameObject());
  Rebuild(_content.Get());
}

}  // namespace DevTools::DebugScene
