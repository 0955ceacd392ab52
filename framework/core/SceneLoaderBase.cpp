/*
 * Drives scene changes through one state record held by the runtime. A request picks a fade,
 * builds a transition handler and passes it to ApplyTransition, which fills the single slot;
 * CompleteTransition empties that slot again. In between, the screen-obscured event, the offers
 * check and LoadResources are called from here as the transition advances. Offers are kept in
 * ascending priority and walked from the back, and both walks use a copy because an offer may
 * change the list. Callbacks into handlers, loadables and offers are wrapped so that an exception
 * is logged and the transition goes on.
 */
#include "framework/core/SceneLoaderBase.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/InitializeSceneOfferAttribute.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SimulationTransitionHandler.h"
#include "framework/core/SimulationTransitionOffersHandler.h"
#include "framework/core/StartupHooks.h"
#include "framework/core/TransitionHandlerMain.h"
#include "framework/core/TransitionViaEmpty.h"
#include "framework/core/Utils.h"

namespace ORBEX::SceneManagement {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

void LogInfo(const std::string& message) { ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, message); }
void LogError(const std::string& message) { ORBEXDebugExtensions::Error(ORBEXDebug::SceneLoader, message); }

std::string TypeNameOf(const ISceneOffer& offer) { return Engine::ShortTypeName(typeid(offer)); }

// The loader's state lives with the runtime, so every test starts from a fresh loader.
struct LoaderState final : Engine::RuntimeSystem {
  // Run in the order of adding; emptied when LoadResources ends or when IsResourcesAreWaiting
  // finds nothing left to do.
  std::vector<LoadablePtr> loaddable_list;
  // Ascending priority, so a reverse walk meets the highest priority first.
  std::vector<SceneOfferPtr> offers_list;
  // Set before the offers are created, not after; see InitializeSceneOffers.
  bool offersBuilt = false;
  // Priority of the offer found when the fade was chosen. CheckAllOffers compares it with each
  // typed offer, so the offer that shaped the fade is also the one asked.
  int priority = 0;
  SafeEvent<void()> screenObscured;
  // Guards progressHandlers only; the other fields are used without a lock.
  std::mutex progressLock;
  std::vector<SceneLoaderBase::ProgressHandler> progressHandlers;
  // The target that a ShownNoAds offer displaced; empty after any other outcome of the offers
  // check.
  std::string suspended_scene;
  std::string previous_scene = SceneLoaderBase::none_scene;
  // The single slot: while it is set, ApplyTransition refuses new handlers.
  TransitionPtr transition_handler;
  bool forcedLoading = false;
  std::string downloadMessage;
};

// Looked up on each call and not kept in a static, because another runtime brings its own state.
LoaderState& State() { return Engine::Runtime::Current().GetSystem<LoaderState>(); }

// Equal priorities keep their order of adding, so on the reverse walk the latest one is asked
// first: A(5), B(1), C(5) sorts to B, A, C and is asked as C, A, B.
void SortOffers(std::vector<SceneOfferPtr>& offers) {
  std::stable_sort(offers.begin(), offers.end(),
                   [](const SceneOfferPtr& a, const SceneOfferPtr& b) { return a->priority() < b->priority(); });
}

// Delays the first switch until the frame that ran the start-up hook has ended.
Engine::Routine SwitchAtEndOfFrame() {
  co_await Engine::Wait::EndOfFrame();
  SceneLoaderBase::SwithToFirstScene();
}

// The variable exists for its initialiser, which registers the hook during static initialisation,
// before any scene is loaded.
const bool startupHook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "SceneLoaderBase.StaticAwake",
                                                [] { SceneLoaderBase::StaticAwake(); });

}  // namespace

// --- starting transitions ---

TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration) {
  // Receives the offer's priority, which FadeTypeFor also stores in the state. That store happens
  // only while the slot is empty, so the fade has to be chosen before ApplyTransition fills it.
  int chosen = 0;
  FadeType fade = FadeTypeFor(chosen);
  auto applied = ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration, fade));
  return applied;
}

TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                             Engine::LoadSceneMode) {
  return SwitchToScene(target_scene, fade_duration);
}

TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                             float fade_duration, Engine::LoadSceneMode) {
  // Default is resolved first, so that settings holding None also reach the next test: Default
  // with a 0.5 s fade then becomes a fade of 0.
  if (transition_type == TransitionMethod::Default) transition_type = ORBEXSettings::settings().transition_method;
  if (transition_type == TransitionMethod::None) fade_duration = 0;
  return SwitchToScene(target_scene, fade_duration);
}

TransitionPtr SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
  int chosen = 0;
  FadeType fade = FadeTypeFor(chosen);
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene, fade));
}

TransitionPtr SceneLoaderBase::SimulateTransition(Callback on_screen_obscured, Callback show_ads,
                                                  float override_duration) {
  // Decided before the callbacks are moved into the handler, since show_ads is empty afterwards.
  // Without an ads callback the audience is not queried and the fade is Standard.
  const FadeType fade = show_ads && ADS::Core::AdsInterop::isChildrenAudience() ? FadeType::FillAmount
                                                                                : FadeType::Standard;
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                       std::move(show_ads), override_duration, fade));
}

TransitionPtr SceneLoaderBase::SimulateTransition(const std::string& name, Callback on_screen_obscured,
                                                  float override_duration) {
  int chosen = 0;
  FadeType fade = FadeTypeFor(chosen);
  return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured),
                                                                             override_duration, fade));
}

// The one place that fills the slot. The caller gets the running transition when refused, the new
// one when accepted, and null when the handler is invalid and nothing runs.
TransitionPtr SceneLoaderBase::ApplyTransition(TransitionPtr handler) {
  LoaderState& state = State();
  // Tested before the new handler is looked at, so a busy loader never validates the second
  // request.
  if (state.transition_handler) {
    LogError("There is still a transition to the scene, so the next transition is impossible!");
    return state.transition_handler;
  }
  // The slot is empty at this point, so an invalid request returns null.
  if (!handler || !handler->IsValid()) return state.transition_handler;
  // The parameter is empty after the move; the lines below must read the handler from the state.
  state.transition_handler = std::move(handler);
  LogInfo(std::string("Apply ") + state.transition_handler->TypeName() + ": " +
          state.transition_handler->target_scene());
  return state.transition_handler;
}

void SceneLoaderBase::CompleteTransition(const TransitionHandler& handler) {
  LoaderState& state = State();
  // Logged before the reset, because the slot may hold the last reference and the reset would then
  // destroy the handler being named.
  LogInfo(std::string("Complete ") + handler.TypeName() + ": " + handler.target_scene());
  // Compared by address, so a handler that no longer holds the slot cannot release a different
  // transition.
  if (state.transition_handler.get() == &handler) state.transition_handler.reset();
}

// --- state and names ---

bool SceneLoaderBase::IsLoadingLevel() {
  LoaderState& state = State();
  return state.transition_handler != nullptr || state.forcedLoading;
}
// Passing false clears just the forced flag; a running transition still makes IsLoadingLevel true.
void SceneLoaderBase::SetLoadingLevel(bool loading) { State().forcedLoading = loading; }
TransitionPtr SceneLoaderBase::GetTransitionHandler() { return State().transition_handler; }

std::string SceneLoaderBase::GetCurrentSceneName() {
  Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  // With no active scene the name is empty, not none_scene.
  return scene ? scene->Name() : std::string{};
}

std::string SceneLoaderBase::GetTargetSceneName() {
  const TransitionPtr& active = State().transition_handler;
  // Falls back to the current scene when idle, so callers get a name in both states.
  return active ? active->target_scene() : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
  // Only the handler knows its target, so without one there is nowhere to put the name and the
  // call ends with an error.
  const TransitionPtr& active = State().transition_handler;
  if (!active) {
    LogError("You can set the target scene only when switching the scene transition.");
    return;
  }
  active->SetTargetScene(scene);
}

std::string SceneLoaderBase::GetSuspendedSceneName() { return State().suspended_scene; }
std::string SceneLoaderBase::GetPreviousSceneName() { return State().previous_scene; }
bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
  // Case is ignored here, unlike the exact comparisons in TrySetPreviousSceneName and StaticAwake.
  return Utils::EqualsIgnoreCase(GetCurrentSceneName(), scene_name);
}
bool SceneLoaderBase::IsSceneLoaded(const std::string&) { return false; }
std::string SceneLoaderBase::first_scene() { return ORBEXSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return ORBEXSettings::settings().transition_duration; }
int SceneLoaderBase::priority() { return State().priority; }

// Not a pure query: for a children's audience it walks the offers, may drop invalid ones, and
// updates the stored priority while no transition runs.
FadeType SceneLoaderBase::GetFadeType() {
  int chosen = 0;
  return FadeTypeFor(chosen);
}

// Maps the offer that could be shown now to a fade. Outside a children's audience it returns early
// and leaves both chosenPriority and the stored priority as they were.
FadeType SceneLoaderBase::FadeTypeFor(int& chosenPriority) {
  if (!ADS::Core::AdsInterop::isChildrenAudience()) return FadeType::Standard;
  chosenPriority = GetOfferToShow(GetCurrentSceneName(), "");
  // A refused request must not change the running transition's choice.
  if (!State().transition_handler) State().priority = chosenPriority;
  // A negative priority selects the filled fade: -1 gives FillAmount, while 3, or 0 for no offer
  // found, gives Standard.
  return chosenPriority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

// --- events ---

SafeEvent<void()>& SceneLoaderBase::OnScreenObscured() { return State().screenObscured; }

void SceneLoaderBase::AddLoadProgressHandler(ProgressHandler handler) {
  LoaderState& state = State();
  std::lock_guard lock(state.progressLock);
  state.progressHandlers.push_back(std::move(handler));
}

void SceneLoaderBase::RemoveLoadProgressHandler(const ProgressHandler& handler) {
  LoaderState& state = State();
  std::lock_guard lock(state.progressLock);
  // Takes out the first equal handler only, so one added twice must be removed twice. An unknown
  // handler is ignored.
  auto it = std::find(state.progressHandlers.begin(), state.progressHandlers.end(), handler);
  if (it != state.progressHandlers.end()) state.progressHandlers.erase(it);
}

void SceneLoaderBase::ScreenObscured() {
  LogInfo("Call Screen Obscured event");
  State().screenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  LoaderState& state = State();
  // Handlers run from a copy with the lock released. std::mutex is not recursive, so a handler
  // that adds or removes handlers would otherwise deadlock. One removed during the round is still
  // called in that round.
  std::vector<ProgressHandler> handlers;
  {
    std::lock_guard lock(state.progressLock);
    handlers = state.progressHandlers;
  }
  for (const ProgressHandler& handler : handlers) {
    try {
      handler(percent);
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "OnLoadProgressChange", e);
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "OnLoadProgressChange");
    }
  }
}

// --- loadables ---

void SceneLoaderBase::AddLoadable(const LoadablePtr& loadable) {
  // Finished loadables are refused, since LoadResources would pass over them anyway.
  if (!loadable || loadable->isDone()) return;
  State().loaddable_list.push_back(loadable);
}

void SceneLoaderBase::RemoveLoadable(const LoadablePtr& loadable) {
  if (!loadable || loadable->isDone()) return;
  // Goes by identifier, so every other loadable with the same identifier is removed and disposed
  // too.
  RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  auto& list = State().loaddable_list;
  // Entries are first taken out and only then disposed. Dispose is foreign code that may call back
  // into the loader, and by then the list is consistent again; these pointers keep the objects
  // alive meanwhile.
  std::vector<LoadablePtr> removed;
  std::erase_if(list, [&](const LoadablePtr& l) {
    if (!l || l->identifier() != identifier) return false;
    removed.push_back(l);
    return true;
  });
  for (const LoadablePtr& l : removed) {
    // Guarded one by one, so a throwing Dispose does not keep the rest from being disposed.
    try {
      l->Dispose();
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "Loadable", e);
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "Loadable");
    }
  }
}

// A reference to the live list: adding or removing loadables while iterating over it invalidates
// the iterators.
const std::vector<LoadablePtr>& SceneLoaderBase::Loadables() { return State().loaddable_list; }

// Also tidies up: when each entry is null or done, the list is emptied. A single waiting loadable
// keeps the whole list, finished entries included.
bool SceneLoaderBase::IsResourcesAreWaiting() {
  auto& list = State().loaddable_list;
  for (const LoadablePtr& l : list)
    if (l && !l->isDone()) return true;
  list.clear();
  return false;
}

// An empty result tells the caller that there is no routine to wait for.
std::optional<Engine::Routine> SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) {
    LogInfo("Not found waiting respurces for target scene");
    return std::nullopt;
  }
  return LoadResources();
}

std::string SceneLoaderBase::DownloadMessage() { return State().downloadMessage; }

namespace {

// One loadable's share of the progress, smoothed so it never moves more than a frame's time.
struct ProgressTrack {
  float load_percent = 0;
  float done_percent = 0;
  // Never zero, as Update divides by it: it starts at 1 and is later set from a list that holds at
  // least the current loadable.
  std::size_t count = 1;
  void Update(float progress) {
    // With 4 loadables and 2 behind it, done_percent is 0.5; a progress of 0.4 adds 0.4 / 4 = 0.1,
    // so the target is 0.6.
    const float target = done_percent + progress / static_cast<float>(count);
    // The step is capped by the frame time in seconds, so going from 0 to 1 takes at least about a
    // second, however fast the loading is.
    load_percent = Engine::Mathf::MoveTowards(load_percent, target, Engine::Time::DeltaTime());
    SceneLoaderBase::ChangeLoadProgress(load_percent);
  }
};

void HandleMessage(const std::string& loading_message, const std::string& progressBytes) {
  // An empty byte text hides the message. Otherwise the byte text comes first, and the leading
  // space of loading_message separates the two.
  State().downloadMessage = progressBytes.empty() ? std::string{} : progressBytes + loading_message;
}

}  // namespace

Engine::Routine SceneLoaderBase::LoadResources() {
  // Chosen once per run. It lives in the coroutine frame, which lets the message callback below
  // hold it by reference across suspensions.
  const std::string loading_message = LocalizationManager::GetLanguage() == Languages::Language::Russian
                                          ? " Пожалуйста, подождите, скачивается обновление."
                                          : " Please wait, the update is downloading.";
  LogInfo("Load resources for scene count: " + std::to_string(State().loaddable_list.size()));
  ProgressTrack track;
  // Each waiting loadable runs once: one that ends without being done is marked failed, so a
  // stuck loadable can never hold the curtain down.
  for (std::size_t position = 0; position < State().loaddable_list.size(); ++position) {
    // Read afresh by index and copied: the list may change while the routine is suspended, which
    // would invalidate iterators and references, and the copy keeps the loadable alive if it is
    // removed.
    LoadablePtr loadable = State().loaddable_list[position];
    if (!loadable || loadable->isDone()) continue;
    // Recounted for each loadable, as others may have been added or removed meanwhile. At position
    // 1 of 4, done_percent becomes 0.25.
    track.count = State().loaddable_list.size();
    track.done_percent = static_cast<float>(position) / static_cast<float>(track.count);
    LogInfo("Load resources for scene: " + loadable->identifier());
    // Stays null when GetEnumerator throws. The run is then skipped and the check after the wait
    // disposes the loadable.
    EnumeratorPtr work;
    try {
      work = loadable->GetEnumerator();
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "Loadable", e);
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "Loadable");
    }
    if (work) {
      // Named first: g++ 12 can destroy temporaries of a co_await expression twice.
      std::function<void()> onStep = [&track, loadable] { track.Update(loadable->progress()); };
      std::function<void()> onMessage = [&loading_message, loadable] {
        HandleMessage(loading_message, loadable->GetProgressBytesString());
      };
      Engine::Routine run = RunEnumerator(work, "Loadable", std::move(onStep), std::move(onMessage));
      // Suspends until this loadable's run has ended, so loadables never overlap.
      co_await std::move(run);
    }
    // Also reached without any work, so each loadable that is tried costs at least one frame.
    co_await Engine::Wait::EndOfFrame();
    if (!loadable->isDone()) {
      LogError("Loadable " + loadable->identifier() + " ended without finishing; it is marked as failed.");
      try {
        loadable->Dispose();
      } catch (const std::exception& e) {
        ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "Loadable", e);
      } catch (...) {
        ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "Loadable");
      }
    }
  }
  co_await Engine::Wait::NextFrame();
  // An empty byte text clears the message, so none is left over after the last loadable.
  HandleMessage(loading_message, "");
  // Drops finished, failed and null entries together, so the next transition starts with an empty
  // list.
  State().loaddable_list.clear();
  LogInfo("Load resources for scene done!");
}

// --- offers ---

const std::vector<SceneOfferPtr>& SceneLoaderBase::OffersRegistry() {
  // Building first lets FindOffer and RemoveOffers see the marked offers even when nothing else
  // has touched the registry.
  InitializeSceneOffers();
  return State().offers_list;
}

void SceneLoaderBase::InitializeSceneOffers() {
  LoaderState& state = State();
  if (state.offersBuilt) return;
  // Set before the factories run: one that reaches the registry again, for example through
  // AddOffer, returns above and does not start a second build.
  state.offersBuilt = true;
  state.offers_list.reserve(4);
  for (const auto& entry : InitializeSceneOfferAttribute::Marked()) {
    // Guarded per entry, so a failing factory costs only its own offer.
    try {
      SceneOfferPtr offer = entry.create();
      if (offer && !offer->IsEmpty()) state.offers_list.push_back(std::move(offer));
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "create offer", e);
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "create offer");
    }
  }
  if (!state.offers_list.empty()) SortOffers(state.offers_list);
  LogInfo("Initialize Scene Offers count: " + std::to_string(state.offers_list.size()));
}

void SceneLoaderBase::AddOffer(const SceneOfferPtr& offer) {
  if (!offer || offer->IsEmpty()) return;
  // The marked offers must be in the list before the duplicate test below can see them.
  InitializeSceneOffers();
  auto& list = State().offers_list;
  // Compares pointers: the same object is not listed twice, while two objects of one type both
  // stay.
  if (std::find(list.begin(), list.end(), offer) != list.end()) return;
  list.push_back(offer);
  SortOffers(list);
  LogInfo("Add Scene Offer: " + TypeNameOf(*offer) + ":" + offer->OfferScene());
}

void SceneLoaderBase::RemoveOffer(const SceneOfferPtr& offer) { RemoveOffer(offer.get()); }

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
  LoaderState& state = State();
  // With the registry not yet built there is nothing to remove, and removal does not trigger the
  // build.
  if (!offer || !state.offersBuilt) return;
  auto it = std::find_if(state.offers_list.begin(), state.offers_list.end(),
                         [offer](const SceneOfferPtr& o) { return o.get() == offer; });
  if (it == state.offers_list.end()) return;
  SceneOfferPtr keep = *it;  // the offer may be removing itself
  LogInfo("Remove Scene Offer: " + TypeNameOf(*keep) + ":" + keep->OfferScene());
  state.offers_list.erase(it);
}

std::vector<SceneOfferPtr> SceneLoaderBase::OffersList() {
  LoaderState& state = State();
  // Sorted again because priority() is asked of the offer each time and may have changed since the
  // last sort.
  if (!state.offers_list.empty()) SortOffers(state.offers_list);
  return state.offers_list;
}

// Asks the offers from the highest priority down and stops at the first that shows something. Each
// outcome settles suspended_scene and tries to record current_scene as the previous one.
OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, const std::string& target_scene) {
  InitializeSceneOffers();
  LoaderState& state = State();
  if (state.offers_list.empty()) {
    LogInfo("Check Scene Offers skipped, offers not found");
  } else {
    LogInfo("Check Scene Offers found: " + std::to_string(state.offers_list.size()));
    // A copy: offers may add or remove offers while they are asked.
    const std::vector<SceneOfferPtr> offers = state.offers_list;
    for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
      const SceneOfferPtr& offer = *it;
      OfferReply reply = OfferReply::Skipped;
      try {
        if (!offer->IsValid()) {
          LogInfo("Check Scene Offers removed invalid: " + TypeNameOf(*offer) + ":" + offer->OfferScene());
          // Changes the live list only; this walk goes over the copy, which also keeps the offer
          // alive.
          RemoveOffer(offer);
          continue;
        }
        // An offer without a type is always asked. A typed one needs a non-children's audience and
        // CanBeShown, or else the priority stored when the fade was chosen: with 3 stored, a typed
        // offer of priority 3 is asked and one of priority 2 is not.
        bool ask = !offer->type();
        if (!ask) ask = !ADS::Core::AdsInterop::isChildrenAudience() && offer->CanBeShown(current_scene, target_scene);
        if (!ask) ask = offer->priority() == state.priority;
        if (!ask) continue;
        reply = offer->TryShow(current_scene, target_scene);
      } catch (const std::exception& e) {
        ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "offer", e);
        // An offer that throws counts as skipped, and the next one gets its turn.
        continue;
      } catch (...) {
        ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "offer");
        continue;
      }
      if (reply == OfferReply::ShownNoAds) {
        LogInfo("Scene Offer redirect to " + GetTargetSceneName() + ": " + TypeNameOf(*offer) + ":" +
                offer->OfferScene());
        // The offer took the place of the requested scene, so the request is kept for
        // GetSuspendedSceneName.
        state.suspended_scene = target_scene;
        TrySetPreviousSceneName(current_scene);
        return reply;
      }
      if (reply == OfferReply::ShowWithAds) {
        state.suspended_scene.clear();
        LogInfo("Scene Offer Shown with Ads: " + TypeNameOf(*offer) + ":" + offer->OfferScene());
        TrySetPreviousSceneName(current_scene);
        return reply;
      }
    }
  }
  // Reached with no offers or with all of them skipped; a suspended scene from an earlier check
  // must not survive.
  state.suspended_scene.clear();
  TrySetPreviousSceneName(current_scene);
  LogInfo("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

// Looks ahead without showing anything: it calls CanBeShown, never TryShow, and skips offers
// without a type. It returns the first match's priority, or 0 for none, which a match of priority
// 0 returns as well.
int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
  InitializeSceneOffers();
  if (State().offers_list.empty()) {
    LogInfo("Check Scene Offers skipped, offers not found");
    return 0;
  }
  const std::vector<SceneOfferPtr> offers = State().offers_list;
  for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
    const SceneOfferPtr& offer = *it;
    try {
      if (!offer->IsValid()) {
        LogInfo("Check Scene Offers removed invalid: " + TypeNameOf(*offer) + ":" + offer->OfferScene());
        RemoveOffer(offer);
        continue;
      }
      if (offer->type() && offer->CanBeShown(current_scene, target_scene)) return offer->priority();
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "offer", e);
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "offer");
    }
  }
  LogInfo("All Offers are checked and skipped");
  return 0;
}

// Scenes that belong to an offer are not recorded. With Shop as an offer's scene, going MenuA,
// Shop, MenuB leaves MenuA as the previous scene.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  for (const SceneOfferPtr& offer : State().offers_list)
    if (offer->OfferScene() == scene) return false;
  State().previous_scene = scene;
  return true;
}

// --- start-up ---

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done("SceneLoaderBase");
  // Only a start in zero_scene moves on to the first scene; started in any other scene, the game
  // stays there.
  if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(SwitchAtEndOfFrame());
}

// An ordinary request: if another transition took the slot before the end of the frame, this one
// is refused.
void SceneLoaderBase::SwithToFirstScene() { SwitchToScene(first_scene(), -1); }

}  // namespace ORBEX::SceneManagement
