#pragma once
// SimulationTransitionOffersHandler: dark and back without a scene change, during which a
// scene offer may show its own scene on top of the current one. The transition stays active
// while the offer scene is shown; when the offer completes, the screen darkens again, the
// offer scene is unloaded and the caller's action runs as the fade back begins.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "framework/core/TransitionHandler.h"

namespace ORBEX::SceneManagement {

class SimulationTransitionOffersHandler : public TransitionHandler {
 public:
  SimulationTransitionOffersHandler(std::string transition_name, std::function<void()> screen_changed, float duration,
                                    FadeType fade_type);
  const char* TypeName() const override { return "SimulationTransitionOffersHandler"; }
  const std::string& transition_name() const { return _transition_name; }
  void CompleteOffer(ISceneOffer& sceneOffer) override;

 protected:
  void PrepareTransition() override;
  Engine::Routine LoadAction() override;

 private:
  void ScreenGotObscured();
  void ShowOfferScene();
  Engine::Routine OfferSceneRoutine(std::shared_ptr<Engine::AsyncOperation> operation);
  Engine::Routine UnloadOfferScene();
  std::function<void()> _screen_changed;
  std::string _transition_name;
};

}  // namespace ORBEX::SceneManagement
