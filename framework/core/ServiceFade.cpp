/*
 * Runs one curtain with two coroutines, Fade for alpha and Wipe for fill amount, each working on a
 * job that FadeState also holds so that a later call can interrupt it. FadeScreen and
 * FadeScreenFillAmount end what is running, prepare the curtain's parts and then start a job or,
 * when the duration is zero or less, set the end value at once. Either way a cleared curtain is
 * hidden first, then receivers hear that the screen is visible, and the caller's callback comes
 * last.
 */
#include "framework/core/ServiceFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

using Callback = ServiceFade::Callback;

// One alpha fade, shared by FadeState and its coroutine, so either may let go first. `multiplier`
// is alpha per second and `alpha` the clamped target.
struct FadeJob {
  float multiplier = 0;
  float alpha = 0;
  Callback callback;
  Engine::RoutineHandle job;
};

// The same for a wipe: `multiplier` is fill per second, and `time` counts only the hold after the
// target is reached, which lasts half of `duration`.
struct FadeJobFillAmount {
  float multiplier = 0;
  float fill_amount = 0;
  Callback callback;
  Engine::RoutineHandle job;
  float duration = 0;
  float time = 0;
  bool visible_loading_ui = false;
};

struct FadeState final : Engine::RuntimeSystem {
  // Weak: a receiver that is a scene component may be destroyed without unregistering, and its
  // memory then holds another object.
  std::vector<Engine::Ref<IFadeCallbackReceiver>> fade_receivers;
  std::vector<IFadeCallbackReceiver*> live_receivers;  // what Receivers() last answered
  std::shared_ptr<FadeJob> fadeJob;
  std::shared_ptr<FadeJobFillAmount> fadeJobFillAmount;
};

FadeState& State() { return Engine::Runtime::Current().GetSystem<FadeState>(); }

// The registered receivers, without the destroyed ones.
std::vector<Engine::Ref<IFadeCallbackReceiver>>& LiveReceivers() {
  auto& list = State().fade_receivers;
  std::erase_if(list, [](const Engine::Ref<IFadeCallbackReceiver>& r) { return !r; });
  return list;
}

// Moves the callback out before calling it, so it runs at most once even if it leads back here,
// and logs what it throws so that the interrupting call can go on.
void InvokeGuarded(Callback& callback, const char* prefix) {
  Callback call = std::move(callback);
  callback = nullptr;
  if (!call) return;
  try {
    call();
  } catch (const std::exception& e) {
    Utils::LogException(e, prefix);
  } catch (...) {
    Utils::LogUnknownException(prefix);
  }
}

// Without a curtain the receivers and the caller still hear about the fade.
Engine::RoutineHandle FadeWithoutCurtain(float target, Callback callback) {
  // There is nothing to animate, so it all happens within the call. A middle target such as 0.5
  // raises neither event.
  if (target > 0.99f) ServiceFade::CallEventBeganToGetDark();
  else if (target < 0.1f) ServiceFade::CallEventBecameFullyVisible();
  if (callback) callback();
  return {};
}

Engine::Transform* ServiceCanvas() { return ServiceContainer::canvas()->GetTransform(); }

}  // namespace

// A friend of ServiceFade, to reach the curtain's private parts. The coroutines take the job and
// the weak curtain reference by value because they live on after the call that started them.
struct FadeRoutines {
  static Engine::Routine Fade(std::shared_ptr<FadeJob> job, Engine::Ref<ServiceFade> curtain) {
    while (ServiceFade* fade = curtain.Get()) {
      Engine::UI::CanvasGroup* group = fade->_fade_group.Get();
      // The exact comparison relies on MoveTowards ending on the target itself. A fade that began
      // at its target has multiplier 0 and ends on the first pass.
      if (!group || job->multiplier <= 0 || group->Alpha() == job->alpha) break;
      group->SetAlpha(
          Engine::Mathf::MoveTowards(group->Alpha(), job->alpha, Engine::Time::UnscaledDeltaTime() * job->multiplier));
      co_await Engine::Wait::NextFrame();
    }
    FadeState& state = State();
    // Cleared before the events and the callback, so a new fade started from either does not take
    // this one for running. The comparison keeps a newer job registered.
    if (state.fadeJob == job) state.fadeJob.reset();
    job->job = {};
    if (job->alpha < 0.01f) {
      if (ServiceFade* fade = curtain.Get()) fade->HideCurtain();
      ServiceFade::CallEventBecameFullyVisible();
    }
    Callback callback = std::move(job->callback);
    job->callback = nullptr;
    if (callback) callback();
  }

  static Engine::Routine Wipe(std::shared_ptr<FadeJobFillAmount> job, Engine::Ref<ServiceFade> curtain) {
    while (ServiceFade* fade = curtain.Get()) {
      Engine::UI::Image* image = fade->_imageFillAmount.Get();
      if (!image || job->multiplier <= 0 || image->FillAmount() == job->fill_amount) break;
      // The cap makes a full wipe take at least 50 frames. A 0.1 s wipe has a speed of 1 / 0.05 =
      // 20 per second, which at 1/60 s would otherwise fill a third of the image per frame.
      const float step = std::min(Engine::Time::UnscaledDeltaTime() * job->multiplier, 0.02f);
      image->SetFillAmount(Engine::Mathf::MoveTowards(image->FillAmount(), job->fill_amount, step));
      co_await Engine::Wait::NextFrame();
    }
    if (job->visible_loading_ui && job->fill_amount > 0.5f) {
      job->visible_loading_ui = false;
      ServiceFade::ShowLoadingUI();
    }
    // A wipe that leaves the screen covered holds for half its duration before it reports back, 1
    // s of 2 s for instance. A wipe to 0 skips this.
    if (job->fill_amount > 0) {
      while (job->time < job->duration * 0.5f) {
        job->time += Engine::Time::UnscaledDeltaTime();
        co_await Engine::Wait::NextFrame();
      }
    }
    FadeState& state = State();
    if (state.fadeJobFillAmount == job) state.fadeJobFillAmount.reset();
    job->job = {};
    if (job->fill_amount < 0.01f) {
      if (ServiceFade* fade = curtain.Get()) fade->HideCurtain();
      ServiceFade::CallEventBecameFullyVisible();
    }
    Callback callback = std::move(job->callback);
    job->callback = nullptr;
    if (callback) callback();
  }
};

const bool ServiceFade::registered = Engine::TypeBuilder<ServiceFade>("ServiceFade").Base<Engine::Behaviour>().Done();

void ServiceFade::Awake() {
  AgentObject<ServiceFade>::Awake();
  if (Instance() != this) return;
  Engine::Transform* root = GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) _children.emplace_back(root->GetChild(i)->GetGameObject());
  _fade_group = GetComponent<Engine::UI::CanvasGroup>();
  _background = GetComponent<Engine::UI::Graphic>();
  // The wipe uses the template's first child, so reordering the children changes which image is
  // filled.
  if (root->ChildCount() > 0) _imageFillAmount = root->GetChild(0)->GetGameObject()->GetComponent<Engine::UI::Image>();
  if (_background) _default_color = _background->GetColor();
  GetGameObject()->SetActive(false);
}

ServiceFade* ServiceFade::EnsureCurtain() {
  if (ServiceFade* curtain = Instance()) return curtain;
  if (!CheckAgent(prefabPath)) return nullptr;
  ServiceFade* curtain = Instance();
  Engine::Transform* transform = curtain->GetTransform();
  transform->SetParent(ServiceCanvas(), false);
  transform->SetAsFirstSibling();
  return curtain;
}

void ServiceFade::HideCurtain() { GetGameObject()->SetActive(false); }

void ServiceFade::SetLoadingUI(bool visible) {
  for (auto& child : _children)
    if (Engine::GameObject* object = child.Get()) object->SetActive(visible);
}

Engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback callback) {
  return FadeScreen(target_alpha, duration, std::move(callback), Engine::Color{0, 0, 0, 0});
}

Engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback callback,
                                              Engine::Color background_color) {
  ServiceFade* curtain = EnsureCurtain();
  if (!curtain) return FadeWithoutCurtain(target_alpha, std::move(callback));
  FinishJob();
  StopWipe();
  Engine::UI::CanvasGroup* group = curtain->_fade_group.Get();
  if (group) group->SetEnabled(true);
  if (Engine::UI::Graphic* background = curtain->_background.Get()) {
    background->SetEnabled(true);
    // The squared length of the colour, near zero only if all four channels are. Transparent red
    // {1, 0, 0, 0} gives 1 and is used as given; {0, 0, 0, 0} gives 0 and selects the template's
    // colour.
    const float sum = background_color.r * background_color.r + background_color.g * background_color.g +
                      background_color.b * background_color.b + background_color.a * background_color.a;
    background->SetColor(sum < 1e-10f ? curtain->_default_color : background_color);
  }
  if (Engine::UI::Image* image = curtain->_imageFillAmount.Get()) {
    // Left full but hidden, so a wipe to clear after this fade starts from a covered screen.
    image->SetFillAmount(1);
    image->GetGameObject()->SetActive(false);
  }
  if (target_alpha > 0.9f) {
    CallEventBeganToGetDark();
    curtain->GetGameObject()->SetActive(true);
  }
  if (duration > 0 && group) {
    auto job = std::make_shared<FadeJob>();
    job->alpha = std::clamp(target_alpha, 0.0f, 1.0f);
    // The speed follows from the present alpha, so the fade takes `duration` whatever the
    // distance: 0.5 to 0 in 0.25 s is 2 per second.
    job->multiplier = std::fabs(job->alpha - group->Alpha()) / duration;
    job->callback = std::move(callback);
    // Stored before the start because the coroutine makes its first pass inside Start and may
    // finish there. Stored afterwards, a finished job would look like a running one.
    State().fadeJob = job;
    job->job = CoroutineHandler::Start(FadeRoutines::Fade(job, Engine::Ref<ServiceFade>(curtain)));
    return job->job;
  }
  if (group) group->SetAlpha(std::clamp(target_alpha, 0.0f, 1.0f));
  if (target_alpha < 0.01f) {
    curtain->HideCurtain();
    CallEventBecameFullyVisible();
  }
  if (callback) callback();
  return {};
}

Engine::RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Callback callback,
                                                        bool visible_loading_ui) {
  ServiceFade* curtain = EnsureCurtain();
  if (!curtain) return FadeWithoutCurtain(target, std::move(callback));
  FinishJob();
  StopWipe();
  curtain->GetGameObject()->SetActive(true);
  // Only the fill image shows during a wipe; FadeScreen turns the group and the background on
  // again.
  if (Engine::UI::CanvasGroup* group = curtain->_fade_group.Get()) group->SetEnabled(false);
  if (Engine::UI::Graphic* background = curtain->_background.Get()) background->SetEnabled(false);
  Engine::UI::Image* image = curtain->_imageFillAmount.Get();
  if (target > 0.9f) {
    CallEventBeganToGetDark();
    if (image) {
      image->GetGameObject()->SetActive(true);
      image->SetFillAmount(1 - target);
    }
  }
  if (duration > 0) {
    auto job = std::make_shared<FadeJobFillAmount>();
    if (image) image->GetGameObject()->SetActive(true);
    job->fill_amount = std::clamp(target, 0.0f, 1.0f);
    // Half of `duration` is for moving and the rest for the hold. From full to 0 over 2 s the
    // speed is 1 / 1 = 1 per second. Without an image the speed is 0 and Wipe leaves its loop at
    // once.
    job->multiplier = image ? std::fabs(job->fill_amount - image->FillAmount()) / (duration * 0.5f) : 0;
    job->callback = std::move(callback);
    job->duration = duration;
    job->visible_loading_ui = visible_loading_ui;
    State().fadeJobFillAmount = job;
    job->job = CoroutineHandler::Start(FadeRoutines::Wipe(job, Engine::Ref<ServiceFade>(curtain)));
    return job->job;
  }
  if (image) image->SetFillAmount(std::clamp(target, 0.0f, 1.0f));
  if (target < 0.01f) {
    curtain->HideCurtain();
    CallEventBecameFullyVisible();
  }
  if (callback) callback();
  return {};
}

// Ends a running fade first, which would otherwise overwrite the value on its next frame. It
// neither shows nor hides the curtain itself.
void ServiceFade::SetAlpha(float target_alpha) {
  ServiceFade* curtain = EnsureCurtain();
  if (!curtain) return;
  FinishJob();
  if (Engine::UI::CanvasGroup* group = curtain->_fade_group.Get())
    group->SetAlpha(std::clamp(target_alpha, 0.0f, 1.0f));
}

// Ends a fade where it stands: the alpha does not jump to its target, the curtain is not hidden
// and no event is raised. Only the callback runs.
void ServiceFade::FinishJob() {
  FadeState& state = State();
  if (!state.fadeJob) return;
  Utility::ORBEXDebugExtensions::Warning(
      Utility::ORBEXDebug::SceneLoader,
      "ServieFade ► The current dimming operation is interrupted to start a new one.");
  // Taken out of the state and stopped before the callback runs, so the coroutine cannot run it
  // again and a nested FinishJob finds nothing to end.
  std::shared_ptr<FadeJob> job = std::move(state.fadeJob);
  state.fadeJob.reset();
  job->multiplier = 0;
  if (job->job) CoroutineHandler::Stop(job->job);
  job->job = {};
  InvokeGuarded(job->callback, "Service Fade Callback");
}

// Unlike FinishJob it discards the callback, so a caller waiting for a wipe hears nothing once
// another fade or wipe replaces it.
void ServiceFade::StopWipe() {
  FadeState& state = State();
  if (!state.fadeJobFillAmount) return;
  std::shared_ptr<FadeJobFillAmount> job = std::move(state.fadeJobFillAmount);
  state.fadeJobFillAmount.reset();
  if (job->job) CoroutineHandler::Stop(job->job);
  job->job = {};
  job->callback = nullptr;
}

void ServiceFade::ShowLoadingUI() {
  if (ServiceFade* curtain = Instance()) curtain->SetLoadingUI(true);
}
void ServiceFade::HideLoadingUI() {
  if (ServiceFade* curtain = Instance()) curtain->SetLoadingUI(false);
}

// Adds a receiver once, matching by address or by Equals. If Equals throws, that entry counts as
// different and the search goes on.
void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  if (!receiver) return;
  auto& list = LiveReceivers();
  for (const Engine::Ref<IFadeCallbackReceiver>& r : list) {
    try {
      if (r.Get() == receiver || r->Equals(*receiver)) return;
    } catch (const std::exception& e) {
      Utils::LogException(e, "ServiceFade");
    } catch (...) {
      Utils::LogUnknownException("ServiceFade");
    }
  }
  list.emplace_back(receiver);
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
  auto& list = LiveReceivers();
  auto it = std::find(list.begin(), list.end(), receiver);
  if (it != list.end()) list.erase(it);
}

const std::vector<IFadeCallbackReceiver*>& ServiceFade::Receivers() {
  FadeState& state = State();
  state.live_receivers.clear();
  for (const Engine::Ref<IFadeCallbackReceiver>& r : LiveReceivers()) state.live_receivers.push_back(r.Get());
  return state.live_receivers;
}

namespace {
void RaiseEach(void (IFadeCallbackReceiver::*event)()) {
  // A copy, because a receiver may add or remove others while it is being called. One added
  // meanwhile first hears the next event.
  const std::vector<Engine::Ref<IFadeCallbackReceiver>> receivers = LiveReceivers();
  for (const Engine::Ref<IFadeCallbackReceiver>& ref : receivers) {
    IFadeCallbackReceiver* receiver = ref.Get();
    if (!receiver) continue;  // destroyed by an earlier receiver
    const auto& live = State().fade_receivers;
    if (std::find(live.begin(), live.end(), receiver) == live.end()) continue;  // removed meanwhile
    try {
      (receiver->*event)();
    } catch (const std::exception& e) {
      Utils::LogException(e, "ServiceFade");
    } catch (...) {
      Utils::LogUnknownException("ServiceFade");
    }
  }
}
}  // namespace

void ServiceFade::CallEventBeganToGetDark() { RaiseEach(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
void ServiceFade::CallEventBecameFullyVisible() { RaiseEach(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

// `open` clears the screen and false darkens it, in the template's colour. The handle is dropped,
// so the callback is what tells the caller of the end.
void ServiceFade::SceneTransition(bool open, Callback callback, float fade_time) {
  FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

float ServiceFade::CurrentAlpha() {
  ServiceFade* curtain = Instance();
  return curtain && curtain->_fade_group ? curtain->_fade_group->Alpha() : 0.0f;
}
// Reads the image even while it is hidden, so after an alpha fade this is 1.
float ServiceFade::CurrentFillAmount() {
  ServiceFade* curtain = Instance();
  return curtain && curtain->_imageFillAmount ? curtain->_imageFillAmount->FillAmount() : 0.0f;
}
bool ServiceFade::IsCurtainShown() {
  ServiceFade* curtain = Instance();
  return curtain && curtain->GetGameObject()->ActiveSelf();
}

}  // namespace ORBEX
