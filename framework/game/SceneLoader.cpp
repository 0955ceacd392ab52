/*
 * Translates between the Scenes enumeration and the scene names the base loader works with, and
 * relays active-scene changes to the game's listeners. The listener list lives in the current
 * runtime, and a single hook on the engine's event serves them all. That hook exists only while
 * the list has entries, so Add and Remove must keep the two in step.
 */
#include "framework/game/SceneLoader.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace ORBEX {
namespace {

// Held as a runtime system rather than a static, so the list belongs to one runtime.
struct Listeners final : Engine::RuntimeSystem {
  Engine::Event<Scenes, Scenes> onSceneLoaded;
};

Listeners& State() { return Engine::Runtime::Current().GetSystem<Listeners>(); }

// A change may have no scene on one side; that side is reported as None.
Scenes SceneOf(Engine::Scene* scene) { return scene ? SceneFromName(scene->Name()) : Scenes::None; }

using SceneChangeHook = Engine::Delegate<void(Engine::Scene*, Engine::Scene*)>;

}  // namespace

void SceneLoader::SceneLoadedEvent::Add(OnSceneLoadedDelegate listener) {
  // An empty delegate is dropped before it can install the hook.
  if (!listener) return;
  Listeners& state = State();
  // Tested before the listener is added, while the count can still be 0. Later listeners find the
  // hook in place and do not add it again.
  if (state.onSceneLoaded.Count() == 0)
    Engine::SceneManager::ActiveSceneChanged().Add(SceneChangeHook(&SceneLoadedReady));
  state.onSceneLoaded.Add(std::move(listener));
}

void SceneLoader::SceneLoadedEvent::Remove(const OnSceneLoadedDelegate& listener) {
  Listeners& state = State();
  state.onSceneLoaded.Remove(listener);
  // Counted after the removal, so the last listener takes the hook with it. The hook is found by
  // an equal delegate made afresh from the same function.
  if (state.onSceneLoaded.Count() == 0)
    Engine::SceneManager::ActiveSceneChanged().Remove(SceneChangeHook(&SceneLoadedReady));
}

// Asks the engine's event itself, not the listener count, so it shows whether the hook is really
// there.
bool SceneLoader::IsListeningToSceneChanges() {
  return Engine::SceneManager::ActiveSceneChanged().Contains(SceneChangeHook(&SceneLoadedReady));
}

void SceneLoader::SceneLoadedReady(Engine::Scene* last, Engine::Scene* next) {
  // The engine's event guards each listener: one that throws is logged and the rest still run.
  State().onSceneLoaded.Invoke(SceneOf(last), SceneOf(next));
}

Scenes SceneLoader::GetCurrentScene() { return SceneFromName(GetCurrentSceneName()); }

SceneManagement::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration);
}

SceneManagement::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                          Engine::LoadSceneMode scene_load_mode) {
  return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration, scene_load_mode);
}

SceneManagement::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                          float fade_duration, Engine::LoadSceneMode scene_load_mode) {
  return SceneLoaderBase::SwitchToScene(SceneName(target_scene), transition_type, fade_duration, scene_load_mode);
}

SceneManagement::TransitionPtr SceneLoader::SimulateTransition(Callback on_screen_obscured, bool show_ads,
                                                               float override_duration) {
  Callback ads;
  // Readiness is tested at the call, while the interstitial is shown later, from the transition.
  // Otherwise ads stays an empty callback.
  if (show_ads && AdsManager::IsInterstitialReady()) ads = [] { AdsManager::ShowInterstitial(); };
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(ads), override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, AdsManager::AdPosition pos) {
  // The position applies in every case and is set before the banner is shown. An empty visible
  // then leaves the banner shown or hidden as it was.
  AdsManager::SetBannerPosition(pos);
  if (!visible) return;
  if (*visible) AdsManager::ShowSmallBanner();
  else AdsManager::HideSmallBanner();
}

}  // namespace ORBEX
