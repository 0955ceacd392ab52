/*
 * Registers StarterPoint with the engine's type registry and exposes its private reach as the
 * field "radius".
 */
#include "game/gameplay/StarterPoint.h"

#include "engine/scene/TypeRegistry.h"

const bool StarterPoint::registered = Engine::TypeBuilder<StarterPoint>("StarterPoint")
                                          .Base<Engine::Behaviour>()
                                          .Field("radius", &StarterPoint::radius)
                                          .Done();
