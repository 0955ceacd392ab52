/*
 * Runs a scene change behind a dark curtain. PrepareTransition fades out, ChangeScene follows as
 * the fade's callback, and LoadAction drives the asynchronous load frame by frame until the target
 * is the active scene. The two free functions start a load and handle its failure for whatever
 * TransitionHandler they are given, so TransitionViaEmpty uses them too. The load operation is
 * shared state: LoadAction stores it, and AllowSceneActivation reaches into it while the routine
 * waits. Every way out of LoadAction comes with a call of Complete, made either there or in one of
 * the helpers.
 */
#include "framework/core/TransitionHandlerMain.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX::SceneManagement {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

std::shared_ptr<Engine::AsyncOperation> StartTargetLoad(TransitionHandler& handler) {
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, "Load target scene: " + handler.target_scene());
  // A load is requested only when the scene exists as a file or has a build index of 0 or more;
  // otherwise the operation is null, which leads to the fallback below.
  auto operation = Engine::SceneManager::SceneFileExists(handler.target_scene()) ||
                           Engine::SceneManager::BuildIndexOf(handler.target_scene()) >= 0
                       ? Engine::SceneManager::LoadSceneAsync(handler.target_scene())
                       : nullptr;
  const std::string first = ORBEXSettings::settings().first_scene_name;
  // The name comparison keeps the first scene from being tried twice when it was itself the
  // target.
  if (!operation && handler.target_scene() != first) {
    // The target is replaced before the fallback loads, because LoadAction later waits for the
    // target scene to become active and the messages name it.
    handler.SetTargetScene(first);
    if (Engine::SceneManager::SceneFileExists(first) || Engine::SceneManager::BuildIndexOf(first) >= 0)
      operation = Engine::SceneManager::LoadSceneAsync(first);
  }
  if (!operation) {
    ORBEXDebugExtensions::Error(ORBEXDebug::SceneLoader, "First scene " + handler.target_scene() + " are not found.");
    WarningPanel::ShowNoConnection(true, true);
    handler.Complete();
  }
  return operation;
}

bool EndFailedTargetLoad(TransitionHandler& handler, const Engine::AsyncOperation& operation) {
  if (!operation.Failed()) return false;
  ORBEXDebugExtensions::Error(ORBEXDebug::SceneLoader,
                              "Scene " + handler.target_scene() + " failed to load: " + operation.Error());
  WarningPanel::Show("The scene " + handler.target_scene() + " could not be loaded.", true, true);
  handler.Complete();
  return true;
}

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
  TransitionHandler::AllowSceneActivation(allow);
  // Before LoadAction has stored an operation there is nothing to forward to; LoadAction applies
  // the flag itself right after the start.
  if (_operation) _operation->SetAllowSceneActivation(allow);
  return *this;
}

void TransitionHandlerMain::PrepareTransition() {
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader,
                            std::string("Prepare default transition ") + FadeTypeName(_fade_type));
  FadeToDark(WhileRunning(&TransitionHandlerMain::ChangeScene));
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  // The reply is dropped here, whereas TransitionViaEmpty acts on it.
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Engine::Routine TransitionHandlerMain::LoadAction() {
  if (_visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Taken before the loadables, so their time counts: if they need 2 seconds, the start already
  // lies 2 seconds back when AnimationTimeLeft is asked.
  const double start = Engine::Time::UnscaledTime();
  if (_handle_loadables) co_await SceneLoaderBase::LoadResources();
  _operation = StartTargetLoad(*this);
  // StartTargetLoad has already completed the transition when it returns none.
  if (!_operation) co_return;
  _operation->SetAllowSceneActivation(_allow_done_transition);
  if (const float left = AnimationTimeLeft(start); left > 0) co_await Engine::Wait::RealSeconds(left);
  while (!_operation->IsDone()) {
    // The displayed value runs 0.05 ahead and is capped: 0.5 shows as 0.55, and 0.97 as 1.
    SceneLoaderBase::ChangeLoadProgress(std::min(_operation->Progress() + 0.05f, 1.0f));
    co_await Engine::Wait::NextFrame();
  }
  // Must come before the wait for the active scene, which a failed load could leave looping
  // without end.
  if (EndFailedTargetLoad(*this, *_operation)) co_return;
  SceneLoaderBase::ChangeLoadProgress(1);
  while (!_allow_done_transition || !SceneLoaderBase::IsSceneActive(_target_scene)) co_await Engine::Wait::NextFrame();
  Complete();
}

}  // namespace ORBEX::SceneManagement
