#pragma once
// RoomListUpdateButton: a button that asks the rooms service for the newest room list now,
// past its 10 s gate.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::Scripts::CustomNet {
class NetServicesProvider;
}

namespace Game::Scripts::Menu::RoomsSelection::Extras {

class RoomListUpdateButton : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider);
  void Click();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Button> button;
  std::shared_ptr<CustomNet::NetServicesProvider> _netServicesProvider;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
