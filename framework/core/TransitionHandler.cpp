/*
 * Carries one scene transition from validation to the fade back. IsValid queues NextFrameInit,
 * which hands over to the derived class's PrepareTransition; CheckAllOffers then either starts the
 * load at once or waits for a fullscreen ad to close, and both ways lead to ContinueLoad, which
 * starts the derived LoadAction as a coroutine. Complete ends the transition and Stop forces that
 * end early. The flags _loadStarted, _stopped and _completed keep late or repeated calls from
 * starting a step again.
 */
#include "framework/core/TransitionHandler.h"

#include "engine/core/Time.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceFade.h"

namespace ORBEX::SceneManagement {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

void LogInfo(const std::string& message) { ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, message); }

// Zero is kept as given; only a negative value falls back to the settings.
float DurationOrDefault(float duration) {
  return duration < 0 ? ORBEXSettings::settings().transition_duration : duration;
}

// Keeps the handler alive while its load routine runs.
Engine::Routine KeepAlive(std::shared_ptr<TransitionHandler> self, Engine::Routine routine) {
  co_await std::move(routine);
}

}  // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration, FadeType fade_type)
    : _fade_out_duration(DurationOrDefault(duration)), _fade_in_duration(DurationOrDefault(duration)),
      _target_scene(std::move(scene)), _fade_type(fade_type) {}

TransitionHandler::~TransitionHandler() {
  // The delegate is bound to a raw pointer to this handler, so it must not stay in the event's
  // list after destruction.
  if (_adVisibilityHandler) ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Remove(_adVisibilityHandler);
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
  _fade_out_duration = DurationOrDefault(out_fade);
  return *this;
}
TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
  _fade_in_duration = DurationOrDefault(in_fade);
  return *this;
}
TransitionHandler& TransitionHandler::VisibleLoading(bool visible_loading_ui) {
  _visible_loading_ui = visible_loading_ui;
  return *this;
}
TransitionHandler& TransitionHandler::FadeColor(Engine::Color fade_color) {
  _fade_color = fade_color;
  return *this;
}
TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
  _handle_loadables = handle_all_resources;
  return *this;
}
TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  LogInfo("Set Wait of allowance to complete transition");
  _allow_screen_obscured_event = allow;
  return *this;
}
TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  LogInfo(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
  _allow_done_transition = allow;
  return *this;
}
TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
  _animation_duration = duration;
  return *this;
}

// More than a check: success also moves the state on and queues the start. A handler whose load
// has begun is refused, since nothing here clears _loadStarted.
bool TransitionHandler::IsValid() {
  if (_target_scene.empty() || _target_scene == SceneLoaderBase::none_scene) {
    ORBEXDebugExtensions::Error(ORBEXDebug::SceneLoader, "Switch to Null scene is impossible!");
    return false;
  }
  if (_loadStarted) {
    ORBEXDebugExtensions::Error(ORBEXDebug::SceneLoader,
                                "The current transition is considered completed and cannot be reused.");
    return false;
  }
  _loadState = loadStateWaitOfPrepare;
  // The queued call holds only a weak pointer, so it does not prolong the handler's life and does
  // nothing once the handler is gone.
  std::weak_ptr<TransitionHandler> weak = weak_from_this();
  NextFrameCall::Add([weak] {
    if (auto self = weak.lock()) self->NextFrameInit();
  });
  return true;
}

void TransitionHandler::NextFrameInit() {
  // Two successful IsValid calls in one frame queue two starts; the first moves the state to
  // loadStatePrepare and the second ends here.
  if (_loadState != loadStateWaitOfPrepare) {
    LogInfo("The call init the scene transition, was ignored since init already started.");
    return;
  }
  _loadState = loadStatePrepare;
  if (_stopped) return;
  PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
  if (_allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const std::string target = _target_scene;  // an offer may change the handler's target
  OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target);
  // Only ShowWithAds delays the load; any other reply lets it go on at once.
  if (reply == OfferReply::ShowWithAds) WaitForAdToClose();
  else ContinueLoad();
  return reply;
}

void TransitionHandler::WaitForAdToClose() {
  // The delegate is made once and kept, because the same one is needed later to unsubscribe.
  if (!_adVisibilityHandler)
    _adVisibilityHandler = Engine::Delegate<void(bool)>(this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
  ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Add(_adVisibilityHandler);
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  // The event also reports an ad appearing; only its closing continues the load.
  if (adsVisible) return;
  // Unsubscribing comes before the load, so the closing of a later ad does not reach this handler.
  ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Remove(_adVisibilityHandler);
  if (_stopped || _completed) return;
  LogInfo("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (_loadStarted) {
    LogInfo("The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
    return;
  }
  LogInfo("Start coroutine of Load scene resources");
  // Set before the routine starts, so a call to ContinueLoad made from inside it is ignored.
  _loadStarted = true;
  // The load may run to its end at once and let go of this handler's last owner.
  const std::shared_ptr<TransitionHandler> keepAlive = weak_from_this().lock();
  // The handle is stored after the routine may already have finished, so keepAlive has to last
  // beyond this assignment.
  _loadAction = StartKeptAlive(LoadAction());
}

void TransitionHandler::CompleteOffer(ISceneOffer&) {}

// Runs once: the flag is set before anything else, so a nested or later call returns at once.
// CompleteTransition stays last because it empties the loader's slot, which may release the
// handler's last owner; no member may be touched after it.
void TransitionHandler::Complete() {
  if (_completed) return;
  _completed = true;
  // The scene faded back to takes taps; it need not bring its own event system for that.
  CanvasConstructor::CreateEventSystemIfNotExist();
  if (_adVisibilityHandler) ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Remove(_adVisibilityHandler);
  if (_visible_loading_ui) ServiceFade::HideLoadingUI();
  FadeBack();
  SceneLoaderBase::CompleteTransition(*this);
}

void TransitionHandler::Stop() {
  // This local copy keeps the handler alive while Complete takes it out of the loader's slot.
  TransitionPtr active = SceneLoaderBase::GetTransitionHandler();
  if (!active) return;
  LogInfo("Stop transition action");
  // Set first, so that callbacks wrapped by WhileRunning and a pending NextFrameInit do nothing
  // from here on.
  active->_stopped = true;
  active->StopLoadRoutine();
  // FadeBack reads this duration inside Complete, so it has to be zero before that call.
  active->_fade_out_duration = 0;
  active->Complete();
}

Engine::RoutineHandle TransitionHandler::StartKeptAlive(Engine::Routine routine) {
  // The handler must already be owned by a shared_ptr; otherwise shared_from_this throws.
  return CoroutineHandler::Start(KeepAlive(shared_from_this(), std::move(routine)));
}

// With a duration of 2 s and a start at 10, the result is 0.5 at 11.5 and 0 from 12 onwards.
float TransitionHandler::AnimationTimeLeft(double start) const {
  const double remaining = _animation_duration - (Engine::Time::UnscaledTime() - start);
  return _animation_duration > 0 && remaining > 0 ? static_cast<float>(remaining) : 0.0f;
}

// The action is taken by reference and called after Complete, so its owner must outlast the
// handler's release. What it throws is logged and goes no further, as the transition is already
// over.
void TransitionHandler::CompleteAndRaiseScreenChanged(const std::function<void()>& screen_changed) {
  Complete();
  LogInfo("Simulation call Screen Changed event");
  if (!screen_changed) return;
  try {
    screen_changed();
  } catch (const std::exception& e) {
    ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "On Screen Changed", e);
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "On Screen Changed");
  }
}

void TransitionHandler::StopLoadRoutine() {
  if (_loadAction) CoroutineHandler::Stop(_loadAction);
  // Clearing the handle makes a second call do nothing.
  _loadAction = {};
}

// Going dark uses the fade-in duration, and FadeBack uses the fade-out one. The callback is passed
// on as it is; WhileRunning supplies the check that drops it after a stop, so callers wrap it
// first. The colour matters only for the Standard type.
void TransitionHandler::FadeToDark(std::function<void()> callback) {
  if (_fade_type == FadeType::Standard) ServiceFade::FadeScreen(1, _fade_in_duration, std::move(callback), _fade_color);
  else ServiceFade::FadeScreenFillAmount(1, _fade_in_duration, std::move(callback), _visible_loading_ui);
}

void TransitionHandler::FadeBack() {
  if (_fade_type == FadeType::Standard) ServiceFade::FadeScreen(0, _fade_out_duration, {}, _fade_color);
  else ServiceFade::FadeScreenFillAmount(0, _fade_out_duration, {}, _visible_loading_ui);
}

}  // namespace ORBEX::SceneManagement
