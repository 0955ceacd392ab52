#pragma once
// IState: a state entered without a payload. Its entry is a task: the machine does not await
// it, so the entry runs up to its first wait inside the Enter call and goes on from there.
#include "engine/task/Task.h"
#include "game/shell/IExitableState.h"

namespace Game::Scripts::Infrastructure::States {

class IState : public IExitableState {
 public:
  virtual Engine::Task<> Enter() = 0;
};

}  // namespace Game::Scripts::Infrastructure::States
