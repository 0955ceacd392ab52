#include "game/menu/FirstLaunchInitialize.h"

#include "audio/game/AudioController.h"
#include "audio/game/StreamGroup.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

const bool FirstLaunchInitialize::registered =
    Engine::TypeBuilder<FirstLaunchInitialize>("FirstLaunchInitialize").Base<Engine::Behaviour>().Done();

void FirstLaunchInitialize::Awake() {
  if (Engine::PlayerPrefs::GetInt(FirstLaunchKey) != 0) return;
  // The marker goes with the next save of the preferences; the volume saves its own.
  Engine::PlayerPrefs::SetInt(FirstLaunchKey, 1);
  if (auto* music = ORBEX::AudioController::GetGroup(ORBEX::StreamGroup::MUSIC))
    music->SetVolume(kFirstMusicVolume, true);
}

}  // namespace Game::Scripts
