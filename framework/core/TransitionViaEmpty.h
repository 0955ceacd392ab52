#pragma once
// TransitionViaEmpty: replaces the current scene with the empty scene "None" first, asks the
// offers once the old scene is gone, then loads the target.
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "framework/core/TransitionHandler.h"

namespace ORBEX::SceneManagement {

class TransitionViaEmpty : public TransitionHandler {
 public:
  TransitionViaEmpty(std::string scene, FadeType fade_type) : TransitionHandler(std::move(scene), -1, fade_type) {}
  const char* TypeName() const override { return "TransitionViaEmpty"; }
  TransitionHandler& AllowSceneActivation(bool allow) override;

 protected:
  void PrepareTransition() override;
  Engine::Routine LoadAction() override;

 private:
  void SceneFaded();
  Engine::Routine EmptySceneRoutine();
  std::string _current_scene;
  std::shared_ptr<Engine::AsyncOperation> _operation;
  Engine::RoutineHandle _emptySceneRoutine;
};

}  // namespace ORBEX::SceneManagement
