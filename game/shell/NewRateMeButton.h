#pragma once
// NewRateMeButton: the confirm button of the game's rating panel. It waits for a star; four or
// five lit stars ask the store for a review at once and close the panel, and the confirm
// button closes it in any case (asking for the review first when four or more are lit).
//
// Every star reports each change, so one tap reports once per star; a panel asks for the review
// and closes at most once each time it is shown, or the player would get several review sheets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI
namespace RateMePlugin {
class CloseButton;
}

namespace Game::Scripts::CustomSettings {

class NewRateMeStar;

class NewRateMeButton : public Engine::Behaviour {
 public:
  static constexpr int kStarsForReview = 4;

  int ActiveStars() const;
  void SetInteractable(bool interactable);
  void OnClick();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StarClicked();
  void RequestReviewAndClose(bool withReview);

  Engine::Ref<Engine::UI::Button> button;
  std::vector<Engine::Ref<NewRateMeStar>> stars;
  Engine::Ref<Engine::UI::Image> checkmark;
  Engine::Ref<RateMePlugin::CloseButton> closeButton;
  bool _answered = false;  // this showing has asked and closed
};

}  // namespace Game::Scripts::CustomSettings
