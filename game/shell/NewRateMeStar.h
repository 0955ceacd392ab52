#pragma once
// NewRateMeStar: a star of the game's rating panel. It is a rate-me dialog star (a tap lights
// it and every star to its left, and the module hears whether it is positive), drawn with a lit
// and an unlit sprite instead of the dialog's dimming, and it tells the panel's confirm button
// of every change.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/rateme/RateMeComponents.h"

namespace Engine::UI {
class Image;
}

namespace Game::Scripts::CustomSettings {

class NewRateMeStar : public RateMePlugin::StarScript {
 public:
  bool IsActive() const;
  void SetActive(bool active) override;
  Engine::Event<>& OnUpdateStats() { return _onUpdateStats; }

  static const bool registered;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Engine::Sprite> deactivatedStar;
  std::shared_ptr<Engine::Sprite> activatedStar;
  Engine::Ref<Engine::UI::Image> _image;
  Engine::Event<> _onUpdateStats;
};

}  // namespace Game::Scripts::CustomSettings
