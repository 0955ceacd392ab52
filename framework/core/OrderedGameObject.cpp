/*
 * Ties a game object's enabling and disabling to its place on the view stack, using naturalChange
 * to tell outside changes from those the manager makes through OnVisibilityChanged.
 */
#include "framework/core/OrderedGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/OrderedViewsManager.h"

namespace ORBEX {

const bool OrderedGameObject::registered = Engine::TypeBuilder<OrderedGameObject>("OrderedGameObject")
                                               .Base<Engine::Behaviour>()
                                               .Field("order", &OrderedGameObject::order)
                                               .Field("naturalChange", &OrderedGameObject::naturalChange)
                                               .Done();

void OrderedGameObject::OnEnable() {
  if (naturalChange) OrderedViewsManager::AddView(this, order);
}

void OrderedGameObject::OnDisable() {
  if (naturalChange) OrderedViewsManager::RemoveView(this);
}

// Ignores naturalChange, since a hidden object is still registered; a second removal simply finds
// no node for this view.
void OrderedGameObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void OrderedGameObject::OnVisibilityChanged(bool visible) {
  naturalChange = false;
  try {
    GetGameObject()->SetActive(visible);
  } catch (...) {
    // Left off, the flag would make later outside changes go unregistered.
    naturalChange = true;
    throw;
  }
  // The flag is back on before the events fire, so a handler that switches the object itself is
  // registered or unregistered as usual.
  naturalChange = true;
  if (visible) _onShown.Invoke();
  else _onHide.Invoke();
}

}  // namespace ORBEX
