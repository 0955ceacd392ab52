/*
 * Enters the component in OrderedViewsManager when enabled and removes it when disabled.
 * Visibility changes passed to Show reach OnVisibilityChanged, which raises the matching event.
 */
#include "framework/core/ExternalLinkComponent.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/OrderedViewsManager.h"

namespace ORBEX {

const bool ExternalLinkComponent::registered = Engine::TypeBuilder<ExternalLinkComponent>("ExternalLinkComponent")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("is_static", &ExternalLinkComponent::is_static)
                                                   .Done();

// The order is read from is_static at this moment, so changing the flag later does not move a view
// already added.
void ExternalLinkComponent::CreateLink() { OrderedViewsManager::AddView(this, is_static ? kStaticOrder : 0); }

void ExternalLinkComponent::DestroyLink() { OrderedViewsManager::RemoveView(this); }

void ExternalLinkComponent::OnVisibilityChanged(bool visible) {
  if (visible) {
    _onExternalLinkShow.Invoke();
  } else {
    _onExternalLinkHide.Invoke();
  }
}

}  // namespace ORBEX
