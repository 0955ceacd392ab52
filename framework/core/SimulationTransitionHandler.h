#pragma once
// SimulationTransitionHandler: dark and back without a scene change. While dark it may show
// a fullscreen ad (show_ads) and waits for it to close; the caller's action runs as the fade
// back begins.
#include <functional>

#include "framework/core/TransitionHandler.h"

namespace ORBEX::SceneManagement {

class SimulationTransitionHandler : public TransitionHandler {
 public:
  SimulationTransitionHandler(std::function<void()> screen_changed, std::function<void()> show_ads, float duration,
                              FadeType fade_type);
  const char* TypeName() const override { return "SimulationTransitionHandler"; }

 protected:
  void PrepareTransition() override;
  Engine::Routine LoadAction() override;

 private:
  void ScreenGotObscured();
  std::function<void()> _show_ads;
  std::function<void()> _screen_changed;
};

}  // namespace ORBEX::SceneManagement
