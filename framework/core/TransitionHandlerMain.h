#pragma once
// TransitionHandlerMain: the default scene change. Dark → screen obscured → offers →
// loadables → asynchronous load of the target (the first scene when the target is not in
// the build) → complete once the target is the active scene.
#include <memory>

#include "engine/scene/AsyncOperation.h"
#include "framework/core/TransitionHandler.h"

namespace ORBEX::SceneManagement {

class TransitionHandlerMain : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;
  const char* TypeName() const override { return "TransitionHandlerMain"; }
  TransitionHandler& AllowSceneActivation(bool allow) override;

 protected:
  void PrepareTransition() override;
  Engine::Routine LoadAction() override;

 private:
  void ChangeScene();
  std::shared_ptr<Engine::AsyncOperation> _operation;
};

// Starts the load of the target, falling back to the settings' first scene. When neither
// exists: logs the error, shows the no-connection panel and completes the transition, so
// the screen clears and the loader takes new requests. Returns the load or none.
std::shared_ptr<Engine::AsyncOperation> StartTargetLoad(TransitionHandler& handler);

// After a load of the target is done: when it failed (a corrupt scene file), logs it, shows
// a warning panel and completes the transition, so the curtain lifts and the loader is free.
// Returns whether the load failed.
bool EndFailedTargetLoad(TransitionHandler& handler, const Engine::AsyncOperation& operation);

}  // namespace ORBEX::SceneManagement
