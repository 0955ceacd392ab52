/*
 * Builds the message box from its template, fills it through chained setters and takes it down
 * again. Show makes the new panel the current one kept in the runtime's PanelState, and the
 * setters then activate the parts they use and attach listeners. All ways of closing, whether
 * buttons, background, countdown or Hide, meet in HideMessage(), which marks the panel disposed,
 * gives up its place as current and destroys it after the hide animation. Routines animate the
 * progress indicator and the blinking image until they are stopped or their image is gone.
 */
#include "framework/core/WarningPanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/EndlessRotation.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

using Language = Languages::Language;

// Kept as a system of the runtime rather than in a static variable, so the current panel belongs
// to one runtime. It is a Ref, so Current() has to be checked for null.
struct PanelState final : Engine::RuntimeSystem {
  Engine::Ref<WarningPanel> current;
};
PanelState& State() { return Engine::Runtime::Current().GetSystem<PanelState>(); }

Language CurrentLanguage() { return Localization::LocalizationManager::GetLanguage(); }
bool IsRussian() { return CurrentLanguage() == Language::Russian; }

const char* PleaseWaitText(Language language) {
  switch (language) {
    case Language::Arabic: return "ارجوك انتظر";
    case Language::Chinese: return "请耐心等待";
    case Language::French: return "S'il vous plaît, attendez";
    case Language::German: return "Warten Sie mal";
    case Language::Italian: return "Attendere prego";
    case Language::Polish: return "Proszę czekać";
    case Language::Portuguese: return "Por favor aguarde";
    case Language::Russian: return "Пожалуйста, подождите";
    case Language::Spanish: return "Por favor espera";
    default: return "Please wait";
  }
}

// A missing part is tolerated, and the part's whole game object is switched on, not just the
// component.
void Activate(Engine::Component* part) {
  if (part) part->GetGameObject()->SetActive(true);
}

}  // namespace

// Only the references to the template's parts are registered. Running state such as close_delay
// and disposed starts from the initializers in the class.
const bool WarningPanel::registered = Engine::TypeBuilder<WarningPanel>("WarningPanel")
                                          .Base<Engine::Behaviour>()
                                          .Field("animator", &WarningPanel::animator)
                                          .Field("panel", &WarningPanel::panel)
                                          .Field("tigle_text", &WarningPanel::tigle_text)
                                          .Field("warning_text", &WarningPanel::warning_text)
                                          .Field("toggle", &WarningPanel::toggle)
                                          .Field("toggle_text", &WarningPanel::toggle_text)
                                          .Field("image", &WarningPanel::image)
                                          .Field("process_indicator", &WarningPanel::process_indicator)
                                          .Field("accept_button", &WarningPanel::accept_button)
                                          .Field("cancel_button", &WarningPanel::cancel_button)
                                          .Done();

bool WarningPanel::IsShown() { return Current() != nullptr; }
WarningPanel* WarningPanel::Current() { return State().current.Get(); }

// A real component on the service canvas, so callers can chain on it and HideMessage() can destroy
// it like any other panel. The flag makes the setters return early.
WarningPanel* WarningPanel::MakeEmptyPanel() {
  Engine::GameObject* go = Engine::GameObject::Create("WarningPanel (empty)");
  go->GetTransform()->SetParent(ServiceContainer::canvas()->GetTransform(), false);
  WarningPanel* empty = go->AddComponent<WarningPanel>();
  empty->is_empty_prefab = true;
  return empty;
}

WarningPanel* WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  PanelState& state = State();
  state.current.Reset();  // the old panel stays on screen and lives on by itself
  WarningPanel* shown = nullptr;
  if (auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>(prefab_path)) {
    if (Engine::GameObject* copy = ServiceContainer::InstantiateUI(*prefab, !layer_above_fade)) {
      shown = copy->GetComponent<WarningPanel>();
      // A template without the component is of no use: the copy is removed and the call goes on to
      // the empty panel below.
      if (!shown) {
        Engine::Log::Error(std::string("WarningPanel: the template ") + prefab_path + " has no WarningPanel component");
        Engine::Object::Destroy(copy);
      }
    }
  } else {
    Engine::Log::Warning(std::string("WarningPanel: Prefab not found to path ") + prefab_path);
  }
  // The empty panel also becomes current, so IsShown() is true for it until it is closed. It skips
  // the ordered views and the animation.
  if (!shown) {
    shown = MakeEmptyPanel();
    state.current = shown;
    return shown;
  }
  state.current = shown;
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(shown, 0);
  shown->TriggerAnimator("Show");
  return shown;
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView)->SetMessage(message);
}

WarningPanel* WarningPanel::ShowUpdateApplication() {
  WarningPanel* shown = Show(true, true);
  if (IsRussian()) shown->SetMessage("Пожалуйста, обновите игру!")->SetTitle("Вышло важное обновление!");
  else shown->SetMessage("Please update!")->SetTitle("Update is available!");
  // The button does not close the panel by itself, because OnAcceptUpdate decides: on Android the
  // prompt stays up behind the opened market page, elsewhere it is hidden.
  return shown->OnAccept(&WarningPanel::OnAcceptUpdate, false);
}

void WarningPanel::OnAcceptUpdate() {
  if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
    Engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
    return;
  }
  Hide();
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  if (WarningPanel* current = Current()) return current;
  return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                          : "Oh, something broken. Please try again later.",
              layer_above_fade, isOrderedView);
}

// externalLink is handed on as Show's isOrderedView, so it has an effect only when
// layer_above_fade is false.
WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  return Show(PleaseWaitText(CurrentLanguage()), layer_above_fade, externalLink)
      ->SetEndlessProgress(true)
      ->OnFadeClick({}, true);
}

// The picture closes the panel indirectly: SetImage passes its click to the accept button, to
// which OnAccept adds the close action.
WarningPanel* WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  // Without a way out the player would be stuck behind the panel: the picture, its OK button
  // and the background all close it.
  return Show(layer_above_fade, isOrderedView)
      ->SetImage(Engine::Resources::Load<Engine::Sprite>("Nointernet"), true)
      ->SetMessage(IsRussian() ? "Нет подключения к интернету" : "No internet connection")
      ->OnAccept({}, true)
      ->OnFadeClick({}, true);
}

void WarningPanel::Hide() {
  if (WarningPanel* current = Current()) current->HideMessage();
}

// The setters that fill a part share this pattern: an empty panel or a template without the part
// is left as it is, and the chain goes on.
WarningPanel* WarningPanel::SetTitle(const std::string& message) {
  if (is_empty_prefab || !tigle_text) return this;
  Activate(tigle_text.Get());
  tigle_text->SetText(message);
  return this;
}

WarningPanel* WarningPanel::SetMessage(const std::string& message) {
  if (is_empty_prefab || !warning_text) return this;
  Activate(warning_text.Get());
  warning_text->SetText(message);
  return this;
}

WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message, ToggleAction on_toggle, bool def_value) {
  if (is_empty_prefab || !toggle) return this;
  if (toggle_message.empty()) {
    toggle->GetGameObject()->SetActive(false);
    return this;
  }
  Activate(toggle.Get());
  if (toggle_text) toggle_text->SetText(toggle_message);
  // Clearing first keeps repeated calls from piling up: after two calls only the second on_toggle
  // is heard.
  toggle->OnValueChanged().Clear();
  toggle->SetIsOnWithoutNotify(def_value);
  if (on_toggle) toggle->OnValueChanged().Add(std::move(on_toggle));
  return this;
}

// On false, `value` is left untouched, so the caller's default stands. A toggle that is hidden but
// present still reports its state.
bool WarningPanel::TryGetToggleValue(bool& value) const {
  if (is_empty_prefab || !toggle) return false;
  value = toggle->IsOn();
  return true;
}

WarningPanel* WarningPanel::SetImage(std::shared_ptr<Engine::Sprite> sprite, bool isBlinking) {
  if (is_empty_prefab || !image) return this;
  Activate(image.Get());
  image->SetSprite(std::move(sprite));
  Engine::GameObject* go = image->GetGameObject();
  // An existing handler is reused, so setting another image does not add a second one.
  auto* clicks = go->GetComponent<PointerClickHandler>();
  if (!clicks) clicks = go->AddComponent<PointerClickHandler>();
  clicks->OnClick({this, &WarningPanel::OnImageClick});
  if (isBlinking) SetEndlessImageBlinking();
  return this;
}

void WarningPanel::OnImageClick(Engine::UI::PointerEventData*) {
  // The listeners are looked up at the moment of the click, so actions that OnAccept adds after
  // SetImage also answer to the picture.
  if (accept_button) accept_button->OnClick().Invoke();
}

// The caller's action is added before the close, so it can still read the panel, as
// WaitAllowInternet does with the toggle. Repeated calls add up, and a second close does nothing
// because the panel is already disposed.
WarningPanel* WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  if (is_empty_prefab || !accept_button) return this;
  Activate(accept_button.Get());
  if (on_accept) accept_button->OnClick().Add(std::move(on_accept));
  if (close_on_accept) accept_button->OnClick().Add(HideAction());
  return this;
}

WarningPanel* WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
  if (is_empty_prefab || !cancel_button) return this;
  Activate(cancel_button.Get());
  if (on_cancel) cancel_button->OnClick().Add(std::move(on_cancel));
  if (cloase_on_cancel) cancel_button->OnClick().Add(HideAction());
  return this;
}

WarningPanel* WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
  if (is_empty_prefab) return this;
  // Taking the earlier close out first keeps it single and last: actions A and then B, both with
  // closing, give A, B, close. With close_on_click false the earlier close is dropped.
  click_on_fade.Remove(HideAction());
  if (on_fade_click) click_on_fade.Add(std::move(on_fade_click));
  if (close_on_click) click_on_fade.Add(HideAction());
  return this;
}

Engine::Routine WarningPanel::EndlessIndicatorAction(Engine::Ref<Engine::UI::Image> fillImage) {
  // The image is fetched anew each frame, and the routine ends by itself once it is gone.
  while (Engine::UI::Image* fill = fillImage.Get()) {
    const float t = std::clamp(static_cast<float>(std::fmod(Engine::Time::UnscaledTime(), 2.0)), 0.0f, 2.0f);
    // A triangle wave over two seconds: t = 0.5 gives 0.5, t = 1 gives a full image, and t = 1.5
    // gives 0.5 again.
    const float amount = 1 - std::fabs(t - 1);
    fill->SetFillAmount(amount);
    if (amount < 0.01f || amount > 0.99f) {
      Engine::Transform* transform = fill->GetTransform();
      transform->SetLocalScale({-transform->LocalScale().x, 1, 1});
    }
    co_await Engine::Wait::NextFrame();
  }
}

WarningPanel* WarningPanel::SetEndlessProgress(bool with_rotation) {
  // The flag keeps a second call from starting another routine on the same image.
  if (is_empty_prefab || endless_process_enabled || !process_indicator) return this;
  Activate(process_indicator.Get());
  Engine::GameObject* indicator = process_indicator->GetGameObject();
  if (with_rotation && !indicator->GetComponent<EndlessRotation>()) indicator->AddComponent<EndlessRotation>();
  StartRoutine(EndlessIndicatorAction(process_indicator));
  endless_process_enabled = true;
  return this;
}

// Both callers make sure process_indicator exists before calling, as it is used here without a
// test once the flag is set.
void WarningPanel::StopEndlessProgress() {
  if (!endless_process_enabled) return;
  if (auto* rotation = process_indicator->GetGameObject()->GetComponent<EndlessRotation>())
    Engine::Object::Destroy(rotation);
  // This stops every routine of the panel, a blinking image included, so start blinking after
  // leaving the endless mode if both are wanted.
  StopAllRoutines();
  endless_process_enabled = false;
}

WarningPanel* WarningPanel::HideProgressIndicator() {
  if (is_empty_prefab || !process_indicator) return this;
  StopEndlessProgress();
  process_indicator->GetGameObject()->SetActive(false);
  return this;
}

// The value goes straight to the fill amount, where 1 is full, so half is 0.5 and not 50. A
// missing indicator is logged through the local catch, and the caller gets the panel back as
// usual.
WarningPanel* WarningPanel::SetProgress(float percent) {
  if (is_empty_prefab) return this;
  try {
    if (!process_indicator) throw std::runtime_error("the panel has no progress indicator");
    // Must come before the fill is set, or the endless routine would overwrite it on the next
    // frame.
    StopEndlessProgress();
    Activate(process_indicator.Get());
    process_indicator->SetFillAmount(percent);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Warning Panel progress");
  }
  return this;
}

WarningPanel* WarningPanel::HideMessage(float delay) {
  if (is_empty_prefab) return this;
  // Only starts the countdown that Update runs; a later call replaces the remaining time.
  close_delay = delay;
  return this;
}

WarningPanel* WarningPanel::SetEndlessImageBlinking() {
  if (is_empty_prefab || !image) return this;
  // A fully opaque image blinks towards 0.25, and one that starts at 0.4 blinks towards 1.
  const float from = image->GetColor().a;
  Engine::Ref<Engine::UI::Image> blinking = image;
  auto instruction = DoSmoothInstruction::Make(from, from == 1.0f ? 0.25f : 1.0f, 1.0f, [blinking](float alpha) {
    if (Engine::UI::Image* target = blinking.Get()) {
      // The colour is read again each time, so only the alpha changes and a tint set meanwhile
      // survives.
      Engine::Color color = target->GetColor();
      color.a = alpha;
      target->SetColor(color);
    }
  });
  instruction->SetUnscaleTime(true).SetLoop(-1, true);
  StartRoutine(DoSmoothInstruction::Run(instruction));
  return this;
}

void WarningPanel::HideMessage() {
  if (disposed) return;
  if (is_empty_prefab) {
    OrderedViewsManager::RemoveView(this);
    Engine::Object::Destroy(GetGameObject());
  } else {
    TriggerAnimator("Hide");
    // The panel may be destroyed by other means during the half second, so the delayed call holds
    // a Ref and checks it. The panel leaves the ordered views only then, which is why
    // OnVisibilityChanged has to test `disposed`.
    Engine::Ref<WarningPanel> self(this);
    DelayedCallHandler::DelayedCall(
        [self] {
          if (WarningPanel* closing = self.Get()) {
            OrderedViewsManager::RemoveView(closing);
            Engine::Object::Destroy(closing->GetGameObject());
          }
        },
        kHideAnimationSeconds);
  }
  disposed = true;
  PanelState& state = State();
  // Given up at once, so IsShown() is false while the hide animation still plays. An older panel
  // that closes leaves the newer current one in place.
  if (state.current.Get() == this) state.current.Reset();
}

// The test comes before the subtraction: with a delay of 1 and frames of 0.4 s the value runs 1,
// 0.6, 0.2, -0.2, and the fourth call closes the panel. Values from -10 up to 0 close it on the
// next call, and the start value -20 keeps the countdown off.
void WarningPanel::Update() {
  if (close_delay <= -10) return;
  if (close_delay < 0) HideMessage();
  close_delay -= Engine::Time::UnscaledDeltaTime();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  // A closing panel waits only for its destruction; showing it again would make a panel
  // that is already on its way out the current one.
  if (disposed) return;
  Engine::GameObject* go = GetGameObject();
  // Read before SetActive, so that a panel already on screen becomes current without playing its
  // show animation again.
  const bool wasActive = go->ActiveSelf();
  go->SetActive(visible);
  if (!visible) return;
  State().current = this;
  if (wasActive) return;
  TriggerAnimator("Show");
  // The routine is started directly, because SetEndlessProgress would return at once while its
  // flag is set.
  if (endless_process_enabled && process_indicator) StartRoutine(EndlessIndicatorAction(process_indicator));
}

void WarningPanel::OnPointerClick(Engine::UI::PointerEventData&) {
  if (click_on_fade.Count() > 0) click_on_fade.Invoke();
}

void WarningPanel::TriggerAnimator(const char* trigger) {
  // A panel without an animator simply does not animate; closing is timed by kHideAnimationSeconds
  // and does not depend on it.
  if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

}  // namespace ORBEX
