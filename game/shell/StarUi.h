#pragma once
// StarUi: one star of the rating window: its outline shows while it is not lit, its fill while
// it is. A star without one of the images just skips it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::UI {

class StarUi : public Engine::Behaviour {
 public:
  void SetActive(bool lit);
  Engine::UI::Image* Background() const { return background.Get(); }
  Engine::UI::Image* Fill() const { return fill.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::UI::Image> fill;
};

}  // namespace Game::Scripts::UI
