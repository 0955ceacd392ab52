/*
 * Makes the render environment's settings and the component that holds them known to the type
 * registry by name. The registrations run as a side effect of initialising two constants, before
 * any function here needs calling.
 */
#include "engine/render/SceneLighting.h"

#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
// The && chain stops at the first Add that returns false, so the fields after it would stay
// unregistered.
const bool environmentFields = StructFields<RenderEnvironment>::Add("ambientLight", &RenderEnvironment::ambientLight) &&
                               StructFields<RenderEnvironment>::Add("skybox", &RenderEnvironment::skybox) &&
                               StructFields<RenderEnvironment>::Add("fog", &RenderEnvironment::fog) &&
                               StructFields<RenderEnvironment>::Add("fogMode", &RenderEnvironment::fogMode) &&
                               StructFields<RenderEnvironment>::Add("fogColor", &RenderEnvironment::fogColor) &&
                               StructFields<RenderEnvironment>::Add("fogDensity", &RenderEnvironment::fogDensity) &&
                               StructFields<RenderEnvironment>::Add("fogStartDistance",
                                                                    &RenderEnvironment::fogStartDistance) &&
                               StructFields<RenderEnvironment>::Add("fogEndDistance",
                                                                    &RenderEnvironment::fogEndDistance);
}  // namespace

// As the initialiser of a static member, this expression may take the address of the private
// environment field.
const bool SceneLighting::registered = TypeBuilder<SceneLighting>("SceneLighting")
                                           .Base<Behaviour>()
                                           .Field("environment", &SceneLighting::environment)
                                           .Done();

}  // namespace Engine
