/*
 * Keeps a raycaster registered with the UI system between enable and disable, tolerating a system
 * that is absent at disable.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

void BaseRaycaster::OnEnable() { UISystem::Get().RegisterRaycaster(this); }

void BaseRaycaster::OnDisable() {
  if (auto* system = Runtime::Current().FindSystem<UISystem>()) system->UnregisterRaycaster(this);
}

}  // namespace Engine::UI
