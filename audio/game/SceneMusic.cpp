/*
 * Ties background music to scene loads, shell switches and ads. Awake claims the slot for its kind
 * or marks the object as a duplicate, Start subscribes, and OnDestroy undoes both. Play then
 * replaces the current track on each loaded scene that is not black-listed, while the ad handlers
 * touch only the master volume.
 */
#include "audio/game/SceneMusic.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "audio/game/AudioController.h"
#include "audio/game/SoundsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/AdsManager.h"
#include "framework/game/EnumerableExtensions.h"
#include "framework/game/SceneLoader.h"

namespace Game::Scripts::Sounds {
namespace {

// The kept instance of each kind of scene music.
struct MusicInstances final : Engine::RuntimeSystem {
  // The key is the dynamic type, since typeid on a polymorphic reference gives the derived class;
  // BgMusicScene and PlayMusic therefore do not displace each other.
  std::unordered_map<std::type_index, Engine::Ref<SceneMusic>> kept;
};
Engine::Ref<SceneMusic>& Kept(const SceneMusic& music) {
  return Engine::Runtime::Current().GetSystem<MusicInstances>().kept[std::type_index(typeid(music))];
}

}  // namespace

const bool SceneMusic::registered = Engine::TypeBuilder<SceneMusic>("SceneMusic").Base<Engine::Behaviour>().Done();

SceneMusic::SceneMusic(float musicVolume, std::vector<std::string> tracks)
    : _bgMusic(std::move(tracks)), _musicVolume(musicVolume) {}

void SceneMusic::Construct(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService) {
  _sceneLoaderService = std::move(sceneLoaderService);
}

void SceneMusic::Awake() {
  auto& kept = Kept(*this);
  if (kept && kept.Get() != this) {
    // The flag makes Start and OnDestroy return early if they still run for this copy, so it
    // neither subscribes nor disturbs the kept instance.
    _duplicate = true;
    Engine::Object::Destroy(GetGameObject());
    return;
  }
  kept = this;
}

void SceneMusic::Start() {
  if (_duplicate) return;
  if (!_sceneLoaderService) ResolveSceneLoaderService();
  ORBEX::AdsManager::OnInterstitialShown().Add({this, &SceneMusic::MuteSound});
  ORBEX::AdsManager::OnRewardedShown().Add({this, &SceneMusic::MuteSound});
  ORBEX::AdsManager::OnInterstitialClosed().Add({this, &SceneMusic::OnAdClosed});
  ORBEX::AdsManager::OnRewardedClosed().Add({this, &SceneMusic::OnAdClosed});
  if (_sceneLoaderService) _sceneLoaderService->AddOnSwitchToScene({this, &SceneMusic::Release});
  ORBEX::SceneLoader::OnSceneLoaded() += {this, &SceneMusic::Play};
  Engine::Object::DontDestroyOnLoad(GetGameObject());
  _subscribed = true;
  // Comes last so that an override finds the subscriptions in place and the object already kept.
  OnStarted();
}

// The project container serves the switcher once the game shell binds it; without one the
// music still follows scene changes and ads, only not the shell's switch announcements.
void SceneMusic::ResolveSceneLoaderService() {
  // An exception leaving this method would end Start before its first subscription, so a failure
  // is logged and the music goes on.
  try {
    Engine::ProjectContext::Get().Container().TryResolve(_sceneLoaderService);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Scene music: the scene loader service could not be made: ") + e.what());
  } catch (...) {
    Engine::Log::UnknownException("scene music: resolving the scene loader service");
  }
}

void SceneMusic::OnDestroy() {
  if (_duplicate) return;
  auto& kept = Kept(*this);
  if (kept.Raw() == this) kept.Reset();
  // An object destroyed between Awake and Start holds the slot but has added no handlers.
  if (!_subscribed) return;
  ORBEX::AdsManager::OnInterstitialShown().Remove({this, &SceneMusic::MuteSound});
  ORBEX::AdsManager::OnRewardedShown().Remove({this, &SceneMusic::MuteSound});
  ORBEX::AdsManager::OnInterstitialClosed().Remove({this, &SceneMusic::OnAdClosed});
  ORBEX::AdsManager::OnRewardedClosed().Remove({this, &SceneMusic::OnAdClosed});
  if (_sceneLoaderService) _sceneLoaderService->RemoveOnSwitchToScene({this, &SceneMusic::Release});
  ORBEX::SceneLoader::OnSceneLoaded() -= {this, &SceneMusic::Play};
}

void SceneMusic::UseSound() { ORBEX::Audio::AudioControllerBase::SetVolume(_musicVolume, false); }

void SceneMusic::MuteSound() {
  // Only the first show records the volume. If a second ad opened before the first closed, reading
  // again would store 0 and the close would restore silence.
  if (!_volumeBeforeAd) _volumeBeforeAd = ORBEX::Audio::AudioControllerBase::GetVolume();
  ORBEX::Audio::AudioControllerBase::SetVolume(0, false);
}

void SceneMusic::OnAdClosed() {
  if (!_volumeBeforeAd) return;  // a close without a show (a failed show) leaves the volume alone
  ORBEX::Audio::AudioControllerBase::SetVolume(*_volumeBeforeAd, false);
  // Emptying the value lets the next ad record afresh and makes a repeated close do nothing.
  _volumeBeforeAd.reset();
}

void SceneMusic::Play(ORBEX::Scenes, ORBEX::Scenes to) {
  OnSceneChange();
  // Returning here leaves _music untouched, so a track that is already playing is not stopped by a
  // black-listed scene.
  if (std::find(_sceneBlackList.begin(), _sceneBlackList.end(), to) != _sceneBlackList.end()) return;
  const std::string name = EnumerableExtensions::GetRandomElement(_bgMusic, [](const std::string& track) {
    return !track.empty();
  });
  if (name.empty()) {
    Engine::Log::Warning("Scene music on '" + GetGameObject()->Name() + "': no track to play for scene " +
                         ORBEX::SceneName(to));
    return;
  }
  Engine::Log::Info("Scene music: " + name + " for scene " + ORBEX::SceneName(to));
  _music = SoundsController::PlayBgMusic(name);
  // Sets the starting point of the fade; without it the timed call below would begin from the
  // volume the sound was started with.
  _music->SetVolume(0);
  _music->SetVolume(_musicVolume, kFadeSeconds);
}

void SceneMusic::SetFadeVolume() {
  if (_music) _music->SetVolume(_musicVolume, kFadeSeconds);
}

void SceneMusic::Release(ORBEX::Scenes) {
  // There is no track until the first scene change after Start, so an early switch finds nothing
  // to fade.
  if (_music) _music->Release(kFadeSeconds);
}

}  // namespace Game::Scripts::Sounds
