#include "audio/game/SoundNameBank.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Sounds::SoundNameSaveSystem {

// Its record has no fields, so the bank has none to read.
const bool SoundNameBank::registered = Engine::TypeBuilder<SoundNameBank>("SoundNameBank").Done();

}  // namespace Game::Scripts::Sounds::SoundNameSaveSystem
