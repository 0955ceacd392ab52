/*
 * Shows and hides one shared text overlay and keeps at most one pending hide for it. Show gets or
 * makes the object, cancels the earlier hide, brings the overlay to the front, sets the text and
 * may schedule a new hide. Without the template, Ensure builds an object flagged as empty, which
 * the setters leave unchanged but still return for chaining.
 */
#include "framework/core/ServiceMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/ServiceContainer.h"

namespace ORBEX {
namespace {
struct MessageState final : Engine::RuntimeSystem {
  Engine::RoutineHandle pendingHide;
};
MessageState& State() { return Engine::Runtime::Current().GetSystem<MessageState>(); }

// Without this, a message shown for 5 s and replaced after 3 s would take its successor down 2 s
// later.
void CancelPendingHide() {
  MessageState& state = State();
  DelayedCallHandler::StopDelayedCall(state.pendingHide);
  state.pendingHide = {};
}

// Overwrites the stored handle, so callers cancel the earlier hide first.
void HideAfter(float delay) {
  State().pendingHide = DelayedCallHandler::DelayedCallScaled(
      [] {
        // Looked up when the delay ends, since the object may be gone by then.
        if (ServiceMessage* shown = ServiceMessage::Instance()) shown->HideMessage();
      },
      delay);
}
}  // namespace

const bool ServiceMessage::registered = Engine::TypeBuilder<ServiceMessage>("ServiceMessage")
                                            .Base<Engine::Behaviour>()
                                            .Field("message", &ServiceMessage::message)
                                            .Done();

ServiceMessage* ServiceMessage::Ensure() {
  if (CheckUIAgent(prefab_path)) return Instance();
  Engine::GameObject* go = Engine::GameObject::Create("ServiceMessage (empty)");
  go->GetTransform()->SetParent(ServiceContainer::canvas()->GetTransform(), false);
  ServiceMessage* empty = go->AddComponent<ServiceMessage>();
  empty->is_empty_prefab = true;
  return empty;
}

ServiceMessage* ServiceMessage::Show(const std::string& text, float duration) {
  ServiceMessage* shown = Ensure();
  CancelPendingHide();
  if (shown->is_empty_prefab) return shown;
  shown->GetGameObject()->SetActive(true);
  shown->GetTransform()->SetAsLastSibling();
  shown->SetMessage(text);
  if (duration > 0) HideAfter(duration);
  return shown;
}

void ServiceMessage::Hide(float delay) {
  ServiceMessage* shown = Instance();
  if (!shown || shown->is_empty_prefab) return;
  CancelPendingHide();
  if (delay > 0) HideAfter(delay);
  else shown->HideMessage();
}

ServiceMessage* ServiceMessage::SetPosition(Engine::UI::TextAnchor anchor) {
  if (is_empty_prefab) return this;
  if (auto* rect = Engine::UI::RectTransform::Of(GetGameObject())) {
    const int n = Engine::UI::AnchorIndex(anchor);
    // The index runs in rows of three from the top left. Index 5 gives x = 2 * 0.5 = 1 and y = 1 -
    // 1 * 0.5 = 0.5, the middle of the right edge.
    const Engine::Vector2 at{static_cast<float>(n % 3) * 0.5f, 1 - static_cast<float>(n / 3) * 0.5f};
    rect->SetPivot(at);
    rect->SetAnchorMin(at);
    rect->SetAnchorMax(at);
  }
  return this;
}

ServiceMessage* ServiceMessage::SetAlligment(Engine::UI::TextAnchor anchor) {
  if (!is_empty_prefab && message) message->SetAlignment(anchor);
  return this;
}

ServiceMessage* ServiceMessage::SetMessage(const std::string& text) {
  if (!is_empty_prefab && message) message->SetText(text);
  return this;
}

void ServiceMessage::HideMessage() {
  if (!is_empty_prefab) GetGameObject()->SetActive(false);
}

}  // namespace ORBEX
