/*
 * Holds the behaviours of the rate-me dialog: its panel, stars, rate and close buttons and
 * localized texts. A pressed star broadcasts its rating and position; the stars relight themselves
 * from that and the rate button unlocks. Star, rate and close events also go to RateMeModule,
 * which is subscribed during static initialisation. Components pair their subscriptions, OnEnable
 * with OnDisable and Awake with OnDestroy, so that no handler outlives its object.
 */
#include "framework/rateme/RateMeComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/rateme/RateMeModule.h"

namespace RateMePlugin {
namespace {

void SetAlpha(Engine::UI::Image* image, float alpha) {
  if (!image) return;
  auto color = image->GetColor();
  color.a = alpha;
  image->SetColor(color);
}

// The module hears the dialog's events from its first use on.
const bool moduleListens = [] {
  // These run before main, possibly ahead of other static objects, which is why each event is a
  // local static built on first use.
  StarScript::OnStarClicked().Add(&RateMeModule::OnRateStarClicked);
  RateButtonScript::OnRateClicked().Add(&RateMeModule::OnRateButtonClicked);
  CloseButton::OnClose().Add(&RateMeModule::OnDialogClosed);
  return true;
}();

}  // namespace

const bool PanelScript::registered = Engine::TypeBuilder<PanelScript>("PanelScript")
                                         .Base<Engine::Behaviour>()
                                         .Field("order", &PanelScript::order)
                                         .Done();

void PanelScript::Awake() { background = GetComponent<Engine::UI::Image>(); }

void PanelScript::OnEnable() {
  // The fade goes on over later frames, so the callback captures the image reference and not the
  // panel; SetAlpha ignores a null image.
  Engine::Ref<Engine::UI::Image> image = background;
  StartRoutine(
      ORBEX::DoSmoothInstruction::Run(ORBEX::DoSmoothInstruction::Make(0.0f, target_alpha, 1.0f, [image](float alpha) {
        SetAlpha(image.Get(), alpha);
      })));
  ORBEX::OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
  // Undoes what OnEnable set up: the closing sound, then removal from the ordered views.
  RateMeModule::PlaySound(false);
  ORBEX::OrderedViewsManager::RemoveView(this);
}

void PanelScript::OnVisibilityChanged(bool visible) {
  // Hiding by zero scale leaves the object active, so OnDisable does not run and the panel stays
  // in the ordered views.
  const float scale = visible ? 1.0f : 0.0f;
  GetTransform()->SetLocalScale({scale, scale, scale});
}

ORBEX::SafeEvent<void(bool, float)>& StarScript::OnStarClicked() {
  static ORBEX::SafeEvent<void(bool, float)> event;
  return event;
}

const bool StarScript::registered = Engine::TypeBuilder<StarScript>("StarScript")
                                        .Base<Engine::Behaviour>()
                                        .Field("positive", &StarScript::positive)
                                        .Done();

void StarScript::Awake() { starImage = GetComponent<Engine::UI::Image>(); }

void StarScript::OnEnable() {
  // Every star starts dimmed each time the dialog is enabled, whatever was chosen before.
  SetActive(false);
  OnStarClicked().Add({this, &StarScript::CheckIfActive});
}

void StarScript::OnDisable() { OnStarClicked().Remove({this, &StarScript::CheckIfActive}); }

void StarScript::OnPointerDown(Engine::UI::PointerEventData&) {
  // The pressed star hears its own event as well, so it lights through CheckIfActive like the
  // others.
  OnStarClicked().Invoke(positive, GetTransform()->Position().x);
}

// Lights the pressed star and those to its left. With stars at x 100, 200 and 300, pressing the
// middle one sends 200: the first two light and the third dims. The stars must therefore be laid
// out from left to right in rising order.
void StarScript::CheckIfActive(bool, float x) { SetActive(x >= GetTransform()->Position().x); }

void StarScript::SetActive(bool active) {
  _lit = active;
  // An unlit star is not hidden; it is drawn at the panel's target alpha.
  SetAlpha(starImage.Get(), active ? 1.0f : PanelScript::target_alpha);
}

ORBEX::SafeEvent<void()>& RateButtonScript::OnRateClicked() {
  static ORBEX::SafeEvent<void()> event;
  return event;
}

const bool RateButtonScript::registered = Engine::TypeBuilder<RateButtonScript>("RateButtonScript")
                                              .Base<Engine::Behaviour>()
                                              .Field("ignoreStars", &RateButtonScript::ignoreStars)
                                              .Done();

void RateButtonScript::Awake() {
  btn = GetComponent<Engine::UI::Button>();
  if (btn) btn->OnClick().Add({this, &RateButtonScript::OnClick});
}

void RateButtonScript::OnEnable() {
  // With ignoreStars set, the button is usable at once and never listens to the stars. OnDisable
  // tests the same field, so it must not change while the component is enabled, or the handler
  // would not be removed.
  if (ignoreStars) return;
  if (btn) btn->SetInteractable(false);
  StarScript::OnStarClicked().Add({this, &RateButtonScript::OnStar});
}

void RateButtonScript::OnDisable() {
  if (!ignoreStars) StarScript::OnStarClicked().Remove({this, &RateButtonScript::OnStar});
}

void RateButtonScript::OnDestroy() {
  if (btn) btn->OnClick().RemoveTarget(this);
}

void RateButtonScript::OnStar(bool, float) {
  // Any star unlocks the button, whether its rating is positive or not.
  if (btn) btn->SetInteractable(true);
}

void RateButtonScript::OnClick() {
  // Without stars there is no rating to read, so a click counts as positive; this has to be set
  // before the event reaches the module.
  if (ignoreStars) RateMeModule::SetPositive(true);
  if (btn && btn->IsInteractable()) OnRateClicked().Invoke();
}

ORBEX::SafeEvent<void()>& CloseButton::OnClose() {
  static ORBEX::SafeEvent<void()> event;
  return event;
}

const bool CloseButton::registered = Engine::TypeBuilder<CloseButton>("CloseButton").Base<Engine::Behaviour>().Done();

void CloseButton::Awake() {
  btn = GetComponent<Engine::UI::Button>();
  if (btn) btn->OnClick().Add({this, &CloseButton::OnClick});
}

void CloseButton::OnDestroy() {
  if (btn) btn->OnClick().RemoveTarget(this);
}

void CloseButton::OnClick() {
  // Normally the module is subscribed and handles the close. If the event tests false, the player
  // is taken to the first scene so the button still leads out of the dialog.
  if (OnClose()) OnClose().Invoke();
  else ORBEX::SceneManagement::SceneLoaderBase::SwithToFirstScene();
}

const bool TextScript::registered = Engine::TypeBuilder<TextScript>("TextScript")
                                        .Base<Engine::Behaviour>()
                                        .Field("localizationKey", &TextScript::localizationKey)
                                        .Done();

void TextScript::OnEnable() {
  // The text is looked up again on every enable, so a change of language shows the next time the
  // object is enabled. An object without a Text component is left alone.
  if (auto* text = GetComponent<Engine::UI::Text>()) text->SetText(RateMeModule::GetLocalisedText(localizationKey));
}

}  // namespace RateMePlugin
