/*
 * Registers the component with `seconds` as a field that can be set by name; the delay is read
 * when OnStart runs, so it has to be set before that.
 */
#include "framework/core/DestroyWithDelay.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX::Utility {

void DestroyWithDelay::OnStart() { Engine::Object::Destroy(GetGameObject(), seconds); }

const bool DestroyWithDelay::registered = Engine::TypeBuilder<DestroyWithDelay>("DestroyWithDelay")
                                              .Base<Engine::Behaviour>()
                                              .Field("seconds", &DestroyWithDelay::seconds)
                                              .Done();

}  // namespace ORBEX::Utility
