/*
 * Gives the component a fresh GUID text on request and registers its type with the id as field
 * "_id".
 */
#include "game/progression/UniqueID.h"

#include "engine/io/Uuid.h"
#include "engine/scene/TypeRegistry.h"

namespace CustomComponents {

std::string UniqueID::GenerateUniqueID() {
  _id = Engine::Uuid::New().ToString();
  return _id;
}

const bool UniqueID::registered =
    Engine::TypeBuilder<UniqueID>("UniqueID").Base<Engine::Component>().Field("_id", &UniqueID::_id).Done();

}  // namespace CustomComponents
