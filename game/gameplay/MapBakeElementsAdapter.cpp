/*
 * Rebuilds the list of objects with a mesh renderer below this component and registers it, with
 * the delete flag, as scene fields. Nothing in the class starts the search itself, so the list
 * keeps its loaded content until a caller asks.
 */
#include "game/gameplay/MapBakeElementsAdapter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/FindComponentExtensions.h"

namespace Game::Scripts::MapBaker {

const bool MapBakeElementsAdapter::registered = Engine::TypeBuilder<MapBakeElementsAdapter>("MapBakeElementsAdapter")
                                                    .Base<Engine::Component>()
                                                    .Field("_bakeObjects", &MapBakeElementsAdapter::_bakeObjects)
                                                    .Field("deleteAfterBake", &MapBakeElementsAdapter::deleteAfterBake)
                                                    .Done();

void MapBakeElementsAdapter::FindAllInsideObjects() {
  // Emptied first so that a repeated search replaces the entries instead of appending them again.
  _bakeObjects.clear();
  // Each renderer found adds one entry, with no check for duplicates.
  for (auto* renderer :
       Extensions::FindComponentExtensions::FindAllComponentsInChildren<Engine::MeshRenderer>(*GetTransform(),
                                                                                              /*findInMain=*/false))
    _bakeObjects.emplace_back(renderer->GetGameObject());
}

}  // namespace Game::Scripts::MapBaker
