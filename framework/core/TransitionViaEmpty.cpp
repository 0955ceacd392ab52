/*
 * Changes scenes by way of an empty one. SceneFaded, the fade's callback, remembers the old
 * scene's name and starts EmptySceneRoutine, which unloads that scene and then checks the offers.
 * LoadAction is a separate routine that loads the target with the helpers shared with
 * TransitionHandlerMain. The progress range is split between them: unloading reports at most 0.5,
 * and loading reports from 0.6 upwards.
 */
#include "framework/core/TransitionViaEmpty.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/TransitionHandlerMain.h"

namespace ORBEX::SceneManagement {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

TransitionHandler& TransitionViaEmpty::AllowSceneActivation(bool allow) {
  TransitionHandler::AllowSceneActivation(allow);
  if (_operation) _operation->SetAllowSceneActivation(allow);
  return *this;
}

void TransitionViaEmpty::PrepareTransition() {
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, "Prepare transition via empty");
  FadeToDark(WhileRunning(&TransitionViaEmpty::SceneFaded));
}

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  if (_visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Stored now because EmptySceneRoutine still needs the old name after it has made another scene
  // active.
  _current_scene = SceneLoaderBase::GetCurrentSceneName();
  _emptySceneRoutine = StartKeptAlive(EmptySceneRoutine());
}

Engine::Routine TransitionViaEmpty::EmptySceneRoutine() {
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, "Load empty scene");
  Engine::Scene* empty = Engine::SceneManager::CreateScene(SceneLoaderBase::none_scene);
  // Activated before the unload, so another scene is already in place when the old one goes.
  Engine::SceneManager::SetActiveScene(empty);
  auto unload = Engine::SceneManager::UnloadSceneAsync(_current_scene);
  // Without an unload operation the wait is skipped and the offers are checked at once.
  while (unload && !unload->IsDone()) {
    SceneLoaderBase::ChangeLoadProgress(unload->Progress() * 0.5f);
    co_await Engine::Wait::NextFrame();
  }
  // The transition can be stopped or completed during the frames spent waiting, and then no offer
  // may be raised.
  if (_stopped || _completed) co_return;
  // This hides the curtain for ShowWithAds; LoadAction sets the alpha back to 1 as its first step.
  if (CheckAllOffers(_current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Engine::Routine TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  const double start = Engine::Time::UnscaledTime();
  if (_handle_loadables) co_await SceneLoaderBase::LoadResources();
  _operation = StartTargetLoad(*this);
  if (!_operation) co_return;
  _operation->SetAllowSceneActivation(_allow_done_transition);
  if (const float left = AnimationTimeLeft(start); left > 0) co_await Engine::Wait::RealSeconds(left);
  while (!_operation->IsDone()) {
    // Load progress 0 shows as 0.6 and 0.5 as 0.85; from 0.8 on the cap holds it at 1.
    SceneLoaderBase::ChangeLoadProgress(std::min(_operation->Progress() * 0.5f + 0.6f, 1.0f));
    co_await Engine::Wait::NextFrame();
  }
  if (EndFailedTargetLoad(*this, *_operation)) co_return;
  SceneLoaderBase::ChangeLoadProgress(1);
  while (!_allow_done_transition || !SceneLoaderBase::IsSceneActive(_target_scene)) co_await Engine::Wait::NextFrame();
  Complete();
}

}  // namespace ORBEX::SceneManagement
