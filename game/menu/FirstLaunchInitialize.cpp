#include "game/menu/FirstLaunchInitialize.h"

#include "audio/game/AudioController.h"
#include "audio/game/StreamGroup.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/Analytics/CustomAnalyticsService.h"

namespace Game::Scripts {

const bool FirstLaunchInitialize::registered =
    Engine::TypeBuilder<FirstLaunchInitialize>("FirstLaunchInitialize").Base<Engine::Behaviour>().Done();

void FirstLaunchInitialize::Awake() {
  const bool firstLaunch = Engine::PlayerPrefs::GetInt(FirstLaunchKey) == 0;
  // A new player's time-spent milestones: marked on the first launch, walked on every start
  // until the last one is sent.
  CustomAnalytics::CustomAnalyticsService::SetFirstApplicationLaunch(firstLaunch);
  CustomAnalytics::CustomAnalyticsService::InitializeSpendTimer();
  if (!firstLaunch) return;
  // The marker goes with the next save of the preferences; the volume saves its own.
  Engine::PlayerPrefs::SetInt(FirstLaunchKey, 1);
  if (auto* music = ORBEX::AudioController::GetGroup(ORBEX::StreamGroup::MUSIC))
    music->SetVolume(kFirstMusicVolume, true);
}

}  // namespace Game::Scripts
