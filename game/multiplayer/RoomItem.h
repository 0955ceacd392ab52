#pragma once
// RoomItem: one row of the room list: the room's name, its players out of its size, a lock
// mark for a room that asks for a password, and a join button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/net/RoomInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

class RoomItem : public Engine::Behaviour {
 public:
  void Init(const Engine::Net::RoomInfo& room);
  const Engine::Net::RoomInfo& Room() const { return _room; }
  Engine::Event<const Engine::Net::RoomInfo&>& OnTryJoin() { return _onTryJoin; }
  void TryJoin() { _onTryJoin.Invoke(_room); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Button> joinButton;
  Engine::Ref<Engine::UI::Text> nameLabel;
  Engine::Ref<Engine::UI::Text> playersLabel;
  Engine::Ref<Engine::GameObject> lockMark;
  Engine::Net::RoomInfo _room;
  Engine::Event<const Engine::Net::RoomInfo&> _onTryJoin;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
