#pragma once
// IExitableState: what every state of the game state machine offers, so the machine can
// leave the active state before it enters the next one.
namespace Game::Scripts::Infrastructure::States {

class IExitableState {
 public:
  virtual ~IExitableState() = default;
  virtual void Exit() = 0;
};

}  // namespace Game::Scripts::Infrastructure::States
