/*
 * Registers what the scene layer needs to read a level asset: the point type's names, the spawn
 * point's fields and the asset type itself. Within this file the initialisers run from top to
 * bottom, so the names and spawn fields are registered before the type that uses them.
 */
#include "game/shell/LevelStaticData.h"

#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Spawn = LevelStaticData::SpawnPointData;

const bool pointTypeNames = Engine::EnumNames<Logic::PointType>::Register({
    {Logic::PointType::None, "None"},
    {Logic::PointType::Player, "Player"},
});

// The && chain stops at the first Add that returns false, leaving the fields after it
// unregistered.
const bool spawnFields = Engine::StructFields<Spawn>::Add("Id", &Spawn::Id) &&
                         Engine::StructFields<Spawn>::Add("Type", &Spawn::Type) &&
                         Engine::StructFields<Spawn>::Add("Position", &Spawn::Position);

}  // namespace

const bool LevelStaticData::registered = Engine::TypeBuilder<LevelStaticData>("LevelStaticData")
                                             .Field("Scenes", &LevelStaticData::Scenes)
                                             .Field("SpawnPoints", &LevelStaticData::SpawnPoints)
                                             .Done();

}  // namespace Game::Scripts::Infrastructure
