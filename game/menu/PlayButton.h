#pragma once
// PlayButton: the main menu's play button. It brings up the small banner at the top of the
// screen and, on its first frame, asks a player who has no name yet to choose one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::Sdk {
class AdBannerView;
class AdMediationManager;
}  // namespace Engine::Sdk
namespace Engine::UI {
class Button;
}
namespace Game::Scripts::Infrastructure {
class IChooseNameService;
}

namespace Game::Scripts::Infrastructure {

class PlayButton : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<IChooseNameService> chooseNameService);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::UI::Button> _playButton;
  std::shared_ptr<IChooseNameService> _chooseNameService;
};

}  // namespace Game::Scripts::Infrastructure
