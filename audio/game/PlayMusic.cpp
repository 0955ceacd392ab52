/*
 * Exposes the base class's track list and black list as scene data under its own type name.
 */
#include "audio/game/PlayMusic.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Sounds {

const bool PlayMusic::registered = Engine::TypeBuilder<PlayMusic>("PlayMusic")
                                       .Base<SceneMusic>()
                                       .Field("tracks", &PlayMusic::_bgMusic)
                                       .Field("scene_black_list", &PlayMusic::_sceneBlackList)
                                       .Done();

PlayMusic::PlayMusic() : SceneMusic(MusicVolume, {}) {}

// Runs before the black list is checked, so scenes that get no music are logged too.
void PlayMusic::OnSceneChange() { Engine::Log::Info("Play"); }

}  // namespace Game::Scripts::Sounds
