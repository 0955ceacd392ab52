/*
 * Registers the four database fields of DataProvider under their names during static
 * initialisation.
 */
#include "game/shell/DataProvider.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

using D = DataProvider;
// The quoted names are how the registry knows the fields, so a new database needs a line here as
// well as a member.
const bool DataProvider::registered = Engine::TypeBuilder<D>("DataProvider")
                                          .Field("ItemsDatabase", &D::ItemsDatabase)
                                          .Field("LevelsDatabase", &D::LevelsDatabase)
                                          .Field("BrainrotDatabase", &D::BrainrotDatabase)
                                          .Field("CustomizeCharacterDatabase", &D::CustomizeCharacterDatabase)
                                          .Done();

}  // namespace Game::Scripts::Infrastructure
