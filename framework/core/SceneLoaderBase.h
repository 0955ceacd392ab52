#pragma once
// SceneLoaderBase: the framework's one road for changing scenes. It holds at most one active
// transition and refuses a second while the first runs; a request is validated in its frame
// and prepared on the next one (NextFrameCall). While the screen is dark it raises the
// screen-obscured event, asks the scene offers by priority, runs the waiting loadables one
// by one and reports the load progress. Used through its static members only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/FadeType.h"
#include "framework/core/FrameworkEnums.h"
#include "framework/core/ILoadable.h"
#include "framework/core/ISceneOffer.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX::SceneManagement {

using ORBEX::TransitionMethod;
class TransitionHandler;
using TransitionPtr = std::shared_ptr<TransitionHandler>;

class SceneLoaderBase {
 public:
  using Callback = std::function<void()>;
  using ProgressHandler = Engine::Delegate<void(float)>;

  static constexpr const char* zero_scene = "InitScene";
  static constexpr const char* none_scene = "None";
  static constexpr const char* transition_simulation = "Simulation-Scene";

  // --- starting transitions; each returns the transition active after the call ---
  static TransitionPtr SwitchToScene(const std::string& target_scene, float fade_duration);
  static TransitionPtr SwitchToScene(const std::string& target_scene, float fade_duration,
                                     Engine::LoadSceneMode scene_load_mode);
  static TransitionPtr SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                     float fade_duration, Engine::LoadSceneMode scene_load_mode);
  static TransitionPtr SwitchViaEmpty(const std::string& target_scene);
  static TransitionPtr SimulateTransition(Callback on_screen_obscured, Callback show_ads, float override_duration);
  // Dark and back while the scene offers may show their scene on top; `name` stands for the
  // current scene in the offers check.
  static TransitionPtr SimulateTransition(const std::string& name, Callback on_screen_obscured,
                                          float override_duration);
  static TransitionPtr ApplyTransition(TransitionPtr handler);

  // --- state and names ---
  static bool IsLoadingLevel();
  // Marks a transition as running without one (for code outside the loader that must look busy).
  static void SetLoadingLevel(bool loading);
  static TransitionPtr GetTransitionHandler();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static std::string GetTargetSceneName();
  static void SetTargetScene(const std::string& scene);
  static std::string GetSuspendedSceneName();
  static std::string GetPreviousSceneName();
  static bool IsSceneActive(const std::string& scene_name);
  static bool IsSceneLoaded(const std::string& scene_name);
  static std::string first_scene();
  static float transition_duration();
  static FadeType GetFadeType();
  static int priority();

  // --- events ---
  static SafeEvent<void()>& OnScreenObscured();
  static void AddLoadProgressHandler(ProgressHandler handler);
  static void RemoveLoadProgressHandler(const ProgressHandler& handler);
  static void ScreenObscured();
  // Every handler is called, also after one that throws.
  static void ChangeLoadProgress(float percent);

  // --- loadables ---
  static void AddLoadable(const LoadablePtr& loadable);
  static void RemoveLoadable(const LoadablePtr& loadable);
  static void RemoveLoadable(const std::string& identifier);
  template <typename T>
  static std::shared_ptr<T> FindLoadable() {
    for (const LoadablePtr& l : Loadables())
      if (auto t = std::dynamic_pointer_cast<T>(l)) return t;
    return nullptr;
  }
  static const std::vector<LoadablePtr>& Loadables();
  static bool IsResourcesAreWaiting();
  static std::optional<Engine::Routine> LoadResourcesAction();
  // The text of the download message while a loadable downloads (empty when hidden).
  static std::string DownloadMessage();

  // --- offers ---
  static void InitializeSceneOffers();
  static void AddOffer(const SceneOfferPtr& offer);
  static void RemoveOffer(const SceneOfferPtr& offer);
  static void RemoveOffer(const ISceneOffer* offer);
  template <typename T>
  static void RemoveOffers() {
    std::vector<SceneOfferPtr> found;
    for (const SceneOfferPtr& o : OffersRegistry())
      if (std::dynamic_pointer_cast<T>(o)) found.push_back(o);
    for (auto it = found.rbegin(); it != found.rend(); ++it) RemoveOffer(*it);
  }
  template <typename T>
  static std::shared_ptr<T> FindOffer() {
    for (const SceneOfferPtr& o : OffersRegistry())
      if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
    return nullptr;
  }
  // Sorted by priority, lowest first; empty before the registry was built.
  static std::vector<SceneOfferPtr> OffersList();
  static OfferReply CheckAllOffers(const std::string& current_scene, const std::string& target_scene);
  static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene);
  static bool TrySetPreviousSceneName(const std::string& scene);

  // --- start-up ---
  static void StaticAwake();
  static void SwithToFirstScene();

  // For the transition handlers.
  static void CompleteTransition(const TransitionHandler& handler);
  static Engine::Routine LoadResources();

 private:
  static const std::vector<SceneOfferPtr>& OffersRegistry();  // built on first use
  static FadeType FadeTypeFor(int& chosenPriority);
};

}  // namespace ORBEX::SceneManagement
