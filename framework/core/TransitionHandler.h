#pragma once
// TransitionHandler: one scene transition: its settings, its load state and its load
// routine. The scene loader keeps it as the active transition from validation until
// Complete(), which empties the slot as the fade back to the scene begins. Settings are
// fluent and take effect when read (fade-in settings on the next frame, the rest later).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "framework/core/FadeType.h"
#include "framework/core/ISceneOffer.h"

namespace ORBEX::SceneManagement {

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  static constexpr std::uint8_t loadStateAwake = 0;
  static constexpr std::uint8_t loadStateWaitOfPrepare = 1;
  static constexpr std::uint8_t loadStatePrepare = 2;

  // A negative duration means the settings' transition_duration.
  TransitionHandler(std::string scene, float duration, FadeType fade_type);
  virtual ~TransitionHandler();
  virtual const char* TypeName() const = 0;

  TransitionHandler& FadeOutDuration(float out_fade);
  TransitionHandler& FadeInDuration(float in_fade);
  TransitionHandler& VisibleLoading(bool visible_loading_ui);
  TransitionHandler& FadeColor(Engine::Color fade_color);
  TransitionHandler& HandleILoadable(bool handle_all_resources);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  virtual TransitionHandler& AllowSceneActivation(bool allow);
  TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }
  TransitionHandler& AnimationDuration(float duration);
  bool IsSceneActivationAllowed() const { return _allow_done_transition; }

  // Validation by the loader: queues NextFrameInit for the next frame on success.
  bool IsValid();
  void NextFrameInit();
  void ScreenObscured();
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);
  void ContinueLoad();
  virtual void CompleteOffer(ISceneOffer& sceneOffer);
  virtual void Complete();
  // Ends the active transition at once: its load routine stops, its pending fade callbacks
  // are ignored and the screen fades back immediately.
  static void Stop();

  const std::string& target_scene() const { return _target_scene; }
  void SetTargetScene(std::string scene) { _target_scene = std::move(scene); }
  std::uint8_t loadState() const { return _loadState; }
  FadeType fade_type() const { return _fade_type; }
  float fade_in_duration() const { return _fade_in_duration; }
  float fade_out_duration() const { return _fade_out_duration; }
  bool visible_loading_ui() const { return _visible_loading_ui; }
  bool IsStopped() const { return _stopped; }

 protected:
  virtual void PrepareTransition() = 0;
  virtual Engine::Routine LoadAction() = 0;
  // The fade to dark; the callback is dropped once the transition was stopped or completed.
  void FadeToDark(std::function<void()> callback);
  void FadeBack();
  // Waits for the fullscreen ad to close, then continues the load.
  void WaitForAdToClose();
  // Wraps a handler callback so it runs only while this transition still runs.
  template <typename Derived>
  std::function<void()> WhileRunning(void (Derived::*method)()) {
    std::weak_ptr<TransitionHandler> weak = weak_from_this();
    return [weak, method] {
      auto self = weak.lock();
      if (self && !self->_stopped && !self->_completed) (static_cast<Derived*>(self.get())->*method)();
    };
  }
  void StopLoadRoutine();
  // What is left of animation_duration since `start` (unscaled seconds), 0 when none.
  float AnimationTimeLeft(double start) const;
  // The simulated transitions end the same way: complete, then the caller's action.
  void CompleteAndRaiseScreenChanged(const std::function<void()>& screen_changed);
  // Starts a routine on the persistent host that keeps this handler alive while it runs.
  Engine::RoutineHandle StartKeptAlive(Engine::Routine routine);

  float _fade_out_duration;
  float _fade_in_duration;
  float _animation_duration = 0;
  bool _visible_loading_ui = true;
  bool _handle_loadables = true;
  bool _allow_screen_obscured_event = true;
  Engine::Color _fade_color{0, 0, 0, 0};
  std::string _target_scene;
  std::uint8_t _loadState = loadStateAwake;
  bool _allow_done_transition = true;
  Engine::RoutineHandle _loadAction;
  bool _loadStarted = false;
  FadeType _fade_type;
  bool _stopped = false;
  bool _completed = false;
  Engine::Delegate<void(bool)> _adVisibilityHandler;
};

}  // namespace ORBEX::SceneManagement
