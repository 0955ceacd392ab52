/*
 * Keeps the enabled event systems in a list belonging to the current runtime and lets the first
 * drive the UI. Each frame that one hands itself to its active input module, which can call back
 * for raycasts and selection changes. A raycast gathers hits from every registered raycaster and
 * sorts them with Topmost, while a selection change sends deselect and then select.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

namespace {
// Enabled event systems in enable order; the first is current.
struct EventSystems final : RuntimeSystem {
  std::vector<Ref<EventSystem>> list;
};
EventSystems& Systems() { return Runtime::Current().GetSystem<EventSystems>(); }

// Returns true if a lies over b; the first key that differs decides. An overlay with order -5
// beats a camera canvas with order 10, since order is compared later. Depth counts within one
// canvas, so it is compared just for hits of the same raycaster. Full ties give false both ways,
// and the stable sort then keeps the order in which the hits were gathered.
bool Topmost(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
  if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  return a.distance < b.distance;
}
}  // namespace

GameObject* BaseEventData::SelectedObject() const {
  return _eventSystem ? _eventSystem->CurrentSelectedGameObject() : nullptr;
}

EventSystem* EventSystem::Current() {
  auto& list = Systems().list;
  // Destroyed systems must go first, or a dead entry at the front would be taken as current.
  std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
  return list.empty() ? nullptr : list.front().Get();
}

EventSystem* EventSystem::EnsureExists() {
  if (EventSystem* current = Current()) return current;
  GameObject* go = GameObject::Create("EventSystem");
  auto* system = go->AddComponent<EventSystem>();
  go->AddComponent<StandaloneInputModule>()->SetForceModuleActive(true);
  return system;
}

// A system that was disabled joins again at the end, so toggling the current one hands its role to
// the next in the list.
void EventSystem::OnEnable() {
  UISystem::Get();  // the layout pass runs from now on
  auto& list = Systems().list;
  for (const auto& e : list)
    if (e.Get() == this) return;
  list.emplace_back(this);
}

void EventSystem::OnDisable() {
  if (auto* systems = Runtime::Current().FindSystem<EventSystems>())
    std::erase_if(systems->list, [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
}

void EventSystem::Start() {
  // A selection made before Start wins over the configured first one.
  if (_firstSelected && !_selected) SetSelectedGameObject(_firstSelected.Get());
}

void EventSystem::Update() {
  // Other enabled systems stay idle, so the same input is not handled twice.
  if (Current() != this) return;
  if (StandaloneInputModule* module = CurrentInputModule()) module->Process(*this);
}

StandaloneInputModule* EventSystem::CurrentInputModule() const {
  for (StandaloneInputModule* module : GetComponents<StandaloneInputModule>())
    if (module->IsActiveAndEnabled()) return module;
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  BaseEventData data(this);
  SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData& eventData) {
  // Select and deselect handlers may not change the selection themselves: such a call is logged
  // and dropped, and the outer change goes on.
  if (_alreadySelecting) {
    Log::Error("EventSystem: SetSelectedGameObject called while a selection change is being sent");
    return;
  }
  if (object == _selected.Get()) return;
  _alreadySelecting = true;
  // OnDeselect runs while CurrentSelectedGameObject still gives the old object, and OnSelect runs
  // after it gives the new one.
  if (GameObject* previous = _selected.Get())
    ExecuteEvents::Execute<IDeselectHandler>(previous, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
  _selected = object;
  if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(eventData); });
  _alreadySelecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // Asked before any raycaster, so a blocked point leaves the results empty.
  if (UISystem::Get().IsPointerBlocked(eventData.position)) return;
  for (BaseRaycaster* raycaster : UISystem::Get().Raycasters()) raycaster->Raycast(eventData.position, results);
  std::stable_sort(results.begin(), results.end(), Topmost);
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  // Event data stores a non-const pointer, hence the cast; the overload called below reads just
  // the position.
  PointerEventData data(const_cast<EventSystem*>(this));
  data.position = screenPoint;
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  StandaloneInputModule* module = CurrentInputModule();
  return module && module->IsPointerOverGameObject(pointerId);
}

}  // namespace Engine::UI
