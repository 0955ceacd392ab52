/*
 * Star reports and confirm clicks both end in RequestReviewAndClose, which lets one of them
 * through per showing. OnEnable rearms that latch and subscribes to the button and the stars;
 * OnDisable takes the subscriptions back. The number of lit stars is not stored but counted afresh
 * from the stars whenever a decision needs it.
 */
#include "game/shell/NewRateMeButton.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/rateme/RateMeComponents.h"
#include "game/shell/NewRateMeStar.h"
#include "game/shell/RateAppService.h"

namespace Game::Scripts::CustomSettings {

namespace {
constexpr Engine::Color kCheckOn{1, 1, 1, 1};
constexpr Engine::Color kCheckOff{0.5f, 0.5f, 0.5f, 1};
}  // namespace

// Being a static member, this initialiser may take pointers to the private fields it registers.
const bool NewRateMeButton::registered = Engine::TypeBuilder<NewRateMeButton>("NewRateMeButton")
                                             .Base<Engine::Behaviour>()
                                             .Field("button", &NewRateMeButton::button)
                                             .Field("stars", &NewRateMeButton::stars)
                                             .Field("checkmark", &NewRateMeButton::checkmark)
                                             .Field("closeButton", &NewRateMeButton::closeButton)
                                             .Done();

void NewRateMeButton::OnEnable() {
  _answered = false;
  if (button) button->OnClick().Add({this, &NewRateMeButton::OnClick});
  if (button) button->SetInteractable(false);
  // The checkmark is dimmed directly, because SetInteractable returns early when the button
  // already has the requested state and would leave the colour as it was.
  if (checkmark) checkmark->SetColor(kCheckOff);
  for (const auto& star : stars)
    if (star) star->OnUpdateStats().Add({this, &NewRateMeButton::StarClicked});
}

void NewRateMeButton::OnDisable() {
  if (button) button->OnClick().Remove({this, &NewRateMeButton::OnClick});
  for (const auto& star : stars)
    if (star) star->OnUpdateStats().Remove({this, &NewRateMeButton::StarClicked});
}

int NewRateMeButton::ActiveStars() const {
  int active = 0;
  for (const auto& star : stars)
    if (star && star->IsActive()) ++active;
  return active;
}

void NewRateMeButton::SetInteractable(bool interactable) {
  if (!button || button->IsInteractable() == interactable) return;
  button->SetInteractable(interactable);
  if (checkmark) checkmark->SetColor(interactable ? kCheckOn : kCheckOff);
}

// A tap on the fifth star brings several reports; the first that finds four stars lit asks and
// closes, and the later ones stop at _answered.
void NewRateMeButton::StarClicked() {
  SetInteractable(true);
  if (ActiveStars() >= kStarsForReview) RequestReviewAndClose(true);
}

void NewRateMeButton::OnClick() { RequestReviewAndClose(ActiveStars() >= kStarsForReview); }

void NewRateMeButton::RequestReviewAndClose(bool withReview) {
  if (_answered) return;
  // The latch is set before the calls below, so a click or star report raised while they run
  // cannot start a second round.
  _answered = true;
  if (withReview) RateAppService::TryRequestReview();
  if (closeButton) closeButton->OnClick();
}

}  // namespace Game::Scripts::CustomSettings
