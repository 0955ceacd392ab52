/*
 * Runs a transition that darkens the screen, optionally shows an ad, and calls back without
 * loading a scene. PrepareTransition starts the fade, ScreenGotObscured decides in the dark
 * whether to wait for an ad, and LoadAction finishes the work and raises the caller's action.
 */
#include "framework/core/SimulationTransitionHandler.h"

#include "engine/core/Time.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceFade.h"

namespace ORBEX::SceneManagement {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

SimulationTransitionHandler::SimulationTransitionHandler(std::function<void()> screen_changed,
                                                         std::function<void()> show_ads, float duration,
                                                         FadeType fade_type)
    : TransitionHandler(SceneLoaderBase::transition_simulation, duration, fade_type), _show_ads(std::move(show_ads)),
      _screen_changed(std::move(screen_changed)) {
  _visible_loading_ui = false;
  _handle_loadables = true;
  _fade_color = Engine::Color{0, 0, 0, 1};
}

void SimulationTransitionHandler::PrepareTransition() {
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, "Prepare simulation transition without change scene");
  FadeToDark(WhileRunning(&SimulationTransitionHandler::ScreenGotObscured));
}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  // With no ad callback, or with a fullscreen ad already visible, the load continues at once and
  // show_ads is not called.
  if (!_show_ads || ADS::Core::AdsInterop::isFullscreenAdVisible()) {
    ContinueLoad();
    return;
  }
  // The wait is set up before the callback runs, so an ad that closes during the call already
  // finds it in place.
  WaitForAdToClose();
  try {
    _show_ads();
  } catch (const std::exception& e) {
    // After a throw there may be no ad whose closing would end the wait, so the handler ends it
    // here.
    ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "Show Ads", e);
    ContinueLoadAfterAdsOfferDone(false);
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "Show Ads");
    ContinueLoadAfterAdsOfferDone(false);
  }
}

Engine::Routine SimulationTransitionHandler::LoadAction() {
  // Taken before the resources load, so loading time counts towards the animation and only the
  // remainder is waited for, in real time.
  const double start = Engine::Time::UnscaledTime();
  if (_handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (_visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_await SceneLoaderBase::LoadResources();
  }
  if (const float left = AnimationTimeLeft(start); left > 0) co_await Engine::Wait::RealSeconds(left);
  while (!_allow_done_transition) co_await Engine::Wait::NextFrame();
  CompleteAndRaiseScreenChanged(_screen_changed);
}

}  // namespace ORBEX::SceneManagement
