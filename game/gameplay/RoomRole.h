#pragma once
// RoomRole: what the level objects need to know of this device's place in a room of the
// networking service: whether it is in one, whether it is the room's master client (a room of
// one in offline mode makes it master), and when the master changes. Shared level animations
// run on the master alone. The connection keeper, which hears the room callbacks of the run,
// keeps it up to date; outside a room the device plays alone and runs everything.
#include "engine/core/Event.h"

namespace Game::Scripts::Level {

class RoomRole {
 public:
  static bool InRoom();
  static bool IsMasterClient();
  // Whether this device runs the animations the master runs for everyone.
  static bool RunsSharedObjects() { return !InRoom() || IsMasterClient(); }

  // Set by the rooms service on joining or leaving a room.
  static void Set(bool inRoom, bool isMasterClient);
  // The master client changed; isMasterClient says whether it is this device now.
  static void SwitchMasterClient(bool isMasterClient);
  static Engine::Event<>& OnMasterClientSwitched();
};

}  // namespace Game::Scripts::Level
