/*
 * Holds one process-wide room state behind static functions: two flags and an event for a change
 * of master.
 */
#include "game/gameplay/RoomRole.h"

#include "engine/core/Runtime.h"

namespace Game::Scripts::Level {

namespace {

struct State {
  bool inRoom = false;
  bool isMasterClient = false;
  Engine::Event<> masterClientSwitched;
};

// The first call also adds a reset hook, once, which clears the flags and the event's listeners.
State& Current() {
  static State state;
  static const bool resets = [] {
    Engine::Runtime::AddResetHook([] {
      state.inRoom = false;
      state.isMasterClient = false;
      state.masterClientSwitched.Clear();
    });
    return true;
  }();
  (void)resets;
  return state;
}

}  // namespace

bool RoomRole::InRoom() { return Current().inRoom; }
// The master flag counts only while in a room.
bool RoomRole::IsMasterClient() { return Current().inRoom && Current().isMasterClient; }

// Raises no event, unlike SwitchMasterClient.
void RoomRole::Set(bool inRoom, bool isMasterClient) {
  Current().inRoom = inRoom;
  Current().isMasterClient = isMasterClient;
}

void RoomRole::SwitchMasterClient(bool isMasterClient) {
  // Set before the event, so listeners already read the new role.
  Current().isMasterClient = isMasterClient;
  Current().masterClientSwitched.Invoke();
}

Engine::Event<>& RoomRole::OnMasterClientSwitched() { return Current().masterClientSwitched; }

}  // namespace Game::Scripts::Level
