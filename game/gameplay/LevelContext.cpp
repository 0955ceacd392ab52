/*
 * Registers the context with its two references, which a scene can fill in by name or code can set
 * through the setters.
 */
#include "game/gameplay/LevelContext.h"

#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level {

// The registered names carry no leading underscore, unlike the members, so a scene must use the
// names in quotes.
const bool LevelContext::registered = Engine::TypeBuilder<LevelContext>("LevelContext")
                                          .Base<Engine::Behaviour>()
                                          .Field("CheckpointSystem", &LevelContext::_checkpointSystem)
                                          .Field("WindowsSystem", &LevelContext::_windowsSystem)
                                          .Done();

void LevelContext::SetCheckpointSystem(CheckpointSystem::CheckpointsSystem* system) { _checkpointSystem = system; }

void LevelContext::SetWindowsSystem(Windows::WindowsSystem* system) { _windowsSystem = system; }

}  // namespace Game::Scripts::Level
