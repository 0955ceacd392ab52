/*
 * Registers the fields of the two nested structs and then the asset itself during static
 * initialisation. The && chain runs from left to right and stops at the first false result, so
 * both structs have their fields registered before the asset adds its Standalone and Mobile
 * members of those types.
 */
#include "game/gameplay/CameraLookConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

using Engine::StructFields;
// The names are strings kept apart from the member pointers, so renaming a C++ member leaves its
// registered name as it was.
const bool CameraLookConfig::registered = StructFields<StandaloneCamera>::Add("Speed", &StandaloneCamera::Speed) &&
                                          StructFields<StandaloneCamera>::Add("InvertX", &StandaloneCamera::InvertX) &&
                                          StructFields<StandaloneCamera>::Add("InvertY", &StandaloneCamera::InvertY) &&
                                          StructFields<MobileCamera>::Add("Speed", &MobileCamera::Speed) &&
                                          StructFields<MobileCamera>::Add("Deadzone", &MobileCamera::Deadzone) &&
                                          StructFields<MobileCamera>::Add("InvertX", &MobileCamera::InvertX) &&
                                          StructFields<MobileCamera>::Add("InvertY", &MobileCamera::InvertY) &&
                                          Engine::TypeBuilder<CameraLookConfig>("CameraLookConfig")
                                              .Field("Standalone", &CameraLookConfig::Standalone)
                                              .Field("Mobile", &CameraLookConfig::Mobile)
                                              .Done();

}  // namespace Game::Scripts::Infrastructure
