/*
 * Registers the tab's type and its slot kind, so that scene data can create and set it up.
 */
#include "game/progression/SelectCategoryButton.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

// The base is given as Engine::Behaviour directly, although the class derives from it through
// SelectableButton.
const bool SelectCategoryButton::registered = Engine::TypeBuilder<SelectCategoryButton>("SelectCategoryButton")
                                                  .Base<Engine::Behaviour>()
                                                  .Field("characterCustomizeItemType",
                                                         &SelectCategoryButton::characterCustomizeItemType)
                                                  .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
