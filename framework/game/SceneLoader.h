#pragma once
// SceneLoader: the game's face of the framework's scene loader. It switches scenes by the
// Scenes enumeration, runs the ad break's simulated transition, and tells listeners which
// scene was left and which entered on every change of the active scene — also changes made
// without this loader (the shell's level loads).
#include "engine/core/Delegate.h"
#include "engine/scene/SceneManager.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/game/Scenes.h"

namespace ORBEX {

class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  using OnSceneLoadedDelegate = Engine::Delegate<void(Scenes from, Scenes to)>;

  // SceneLoader::OnSceneLoaded() += listener; -= to remove. The first listener hooks the
  // engine's active-scene change; removing the last unhooks it. Listeners run in the order
  // they were added; one that throws is logged and the rest still run.
  class SceneLoadedEvent {
   public:
    void Add(OnSceneLoadedDelegate listener);
    void Remove(const OnSceneLoadedDelegate& listener);
    SceneLoadedEvent& operator+=(OnSceneLoadedDelegate listener) {
      Add(std::move(listener));
      return *this;
    }
    SceneLoadedEvent& operator-=(const OnSceneLoadedDelegate& listener) {
      Remove(listener);
      return *this;
    }
  };
  static SceneLoadedEvent OnSceneLoaded() { return {}; }
  static bool IsListeningToSceneChanges();

  static Scenes GetCurrentScene();

  using SceneLoaderBase::SwitchToScene;
  // A negative duration means the settings' transition duration.
  static SceneManagement::TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration);
  static SceneManagement::TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration,
                                                      Engine::LoadSceneMode scene_load_mode);
  static SceneManagement::TransitionPtr SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                      float fade_duration, Engine::LoadSceneMode scene_load_mode);

  using SceneLoaderBase::SimulateTransition;
  // Dark and back; with show_ads and an interstitial ready, the interstitial shows while dark.
  static SceneManagement::TransitionPtr SimulateTransition(Callback on_screen_obscured, bool show_ads,
                                                           float override_duration);

  static void OverrideBannerSettings(std::optional<bool> visible, AdsManager::AdPosition pos);

 private:
  static void SceneLoadedReady(Engine::Scene* last, Engine::Scene* next);
};

}  // namespace ORBEX
