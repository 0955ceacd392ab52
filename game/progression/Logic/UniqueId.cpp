/*
 * Builds an object's id text from its name and a fresh GUID, and registers the component with its
 * Id field.
 */
#include "game/progression/Logic/UniqueId.h"

#include "engine/core/GameObject.h"
#include "engine/io/Uuid.h"
#include "engine/scene/TypeRegistry.h"

namespace CodeBase::Logic {

// Each call replaces Id with a different text, so references to the old one stop matching.
void UniqueId::GenerateId() { Id = GetGameObject()->Name() + "_" + Engine::Uuid::New().ToString(); }

const bool UniqueId::registered =
    Engine::TypeBuilder<UniqueId>("UniqueId").Base<Engine::Component>().Field("Id", &UniqueId::Id).Done();

}  // namespace CodeBase::Logic
