/*
 * Runs a transition without a scene change in which an offer may put its own scene on top. Once
 * dark, ScreenGotObscured asks the offers and either continues, waits for an ad or loads the offer
 * scene additively. In that last case the screen fades back to show the offer, and CompleteOffer
 * later darkens it again before LoadAction unloads the scene and calls back. _target_scene ties
 * the steps together: while it differs from _transition_name, there is an offer scene to clear
 * away.
 */
#include "framework/core/SimulationTransitionOffersHandler.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceFade.h"

namespace ORBEX::SceneManagement {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

namespace {

void LogInfo(const std::string& message) { ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, message); }

// The offer scene is heard through the listener of the scene underneath.
void MuteFirstListener(const Engine::Scene& scene) {
  // Looks only at components on the root objects themselves and stops at the first listener, so a
  // second one in the scene stays enabled.
  for (Engine::GameObject* root : scene.GetRootGameObjects()) {
    if (auto* listener = root->GetComponent<Engine::AudioListener>()) {
      listener->SetEnabled(false);
      return;
    }
  }
}

}  // namespace

// The base is constructed before the members, so it reads transition_name before _transition_name
// moves from it.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name,
                                                                     std::function<void()> screen_changed,
                                                                     float duration, FadeType fade_type)
    : TransitionHandler(transition_name, duration, fade_type), _screen_changed(std::move(screen_changed)),
      _transition_name(std::move(transition_name)) {
  _visible_loading_ui = false;
  _handle_loadables = true;
  _fade_color = Engine::Color{0, 0, 0, 1};
}

void SimulationTransitionOffersHandler::PrepareTransition() {
  LogInfo("Prepare simulation transition without change scene");
  FadeToDark(WhileRunning(&SimulationTransitionOffersHandler::ScreenGotObscured));
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  ScreenObscured();
  switch (SceneLoaderBase::CheckAllOffers(_transition_name, SceneLoaderBase::transition_simulation)) {
    case OfferReply::ShownNoAds: ShowOfferScene(); break;
    case OfferReply::ShowWithAds: WaitForAdToClose(); break;
    case OfferReply::Skipped: ContinueLoad(); break;
  }
}

void SimulationTransitionOffersHandler::ShowOfferScene() {
  if (_visible_loading_ui) ServiceFade::ShowLoadingUI();
  LogInfo("Load Offer scene: " + _target_scene);
  auto operation = Engine::SceneManager::LoadSceneAsync(_target_scene, Engine::LoadSceneMode::Additive);
  // Without an operation the transition continues as if no offer had been taken; UnloadOfferScene
  // copes with a scene that was never loaded.
  if (!operation) {
    ContinueLoad();
    return;
  }
  // Recorded so that Stop() ends it; the load routine proper starts when the offer completes.
  _loadAction = StartKeptAlive(OfferSceneRoutine(std::move(operation)));
}

Engine::Routine SimulationTransitionOffersHandler::OfferSceneRoutine(
    std::shared_ptr<Engine::AsyncOperation> operation) {
  // The load runs on during this wait, so the two overlap: with a duration of 0.2 s, a load done
  // after 0.05 s still waits out the 0.2 s.
  if (_animation_duration > 0) co_await Engine::Wait::RealSeconds(_animation_duration);
  while (!operation->IsDone()) co_await Engine::Wait::NextFrame();
  if (operation->Failed()) {
    // No offer to wait for: the transition goes on as if the scene had none.
    ORBEXDebugExtensions::Error(ORBEXDebug::SceneLoader,
                                "Offer scene " + _target_scene + " failed to load: " + operation->Error());
    // Frees the slot, which holds this very routine, before ContinueLoad runs; clearing it
    // afterwards could drop a routine recorded there by that call.
    _loadAction = {};
    ContinueLoad();
    co_return;
  }
  if (Engine::Scene* scene = Engine::SceneManager::GetSceneByName(_target_scene)) {
    MuteFirstListener(*scene);
    Engine::SceneManager::SetActiveScene(scene);
  }
  ServiceFade::HideLoadingUI();
  _loadAction = {};
  // Brings the offer scene into view but does not complete the transition, which stays open until
  // CompleteOffer.
  FadeBack();
  CanvasConstructor::CreateEventSystemIfNotExist();
}

// The load continues only from the dark, so the offer scene is not seen disappearing.
void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  LogInfo("Complete offer");
  FadeToDark(WhileRunning(&TransitionHandler::ContinueLoad));
}

// If the scene is not found, nothing is awaited and only the name is reset, which marks the offer
// as cleared away.
Engine::Routine SimulationTransitionOffersHandler::UnloadOfferScene() {
  Engine::Scene* scene = Engine::SceneManager::GetSceneByName(_target_scene);
  auto unload = scene ? Engine::SceneManager::UnloadSceneAsync(scene) : nullptr;
  while (unload && !unload->IsDone()) co_await Engine::Wait::NextFrame();
  _target_scene = _transition_name;
}

Engine::Routine SimulationTransitionOffersHandler::LoadAction() {
  // Taken before the unload, so the time spent on unloading and loading resources counts towards
  // the animation.
  const double start = Engine::Time::UnscaledTime();
  if (_target_scene != _transition_name) co_await UnloadOfferScene();
  if (_handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (_visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_await SceneLoaderBase::LoadResources();
  }
  if (const float left = AnimationTimeLeft(start); left > 0) co_await Engine::Wait::RealSeconds(left);
  while (!_allow_done_transition) co_await Engine::Wait::NextFrame();
  // Logged under the transition's name and before the callback, an order the tests check.
  AnalyticsManager::Log("LogScreen", _transition_name);
  CompleteAndRaiseScreenChanged(_screen_changed);
}

}  // namespace ORBEX::SceneManagement
