/*
 * Announces through two events when a blocker is enabled, disabled or clicked. Both events belong
 * to the runtime and not to a component, so listeners can subscribe before any blocker exists.
 */
#include "framework/core/CanvasBlocker.h"

#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX {
namespace {
// Held as a runtime system, so each runtime has its own events and listeners do not carry over.
struct BlockerEvents final : Engine::RuntimeSystem {
  Engine::Event<bool> locked;
  Engine::Event<> clicked;
};
BlockerEvents& Events() { return Engine::Runtime::Current().GetSystem<BlockerEvents>(); }
}  // namespace

const bool CanvasBlocker::registered =
    Engine::TypeBuilder<CanvasBlocker>("CanvasBlocker").Base<Engine::Behaviour>().Done();

Engine::Event<bool>& CanvasBlocker::OnCanvasLocked() { return Events().locked; }
Engine::Event<>& CanvasBlocker::OnClick() { return Events().clicked; }

void CanvasBlocker::OnEnable() { OnCanvasLocked().Invoke(true); }
void CanvasBlocker::OnDisable() { OnCanvasLocked().Invoke(false); }
void CanvasBlocker::OnPointerClick(Engine::UI::PointerEventData&) { OnClick().Invoke(); }

}  // namespace ORBEX
