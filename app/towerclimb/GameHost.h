#pragma once
// GameHost: one run of the game: makes the runtime from the command line, opens the log,
// boots the first scene, plays a scenario when one is given, and runs the frame loop.
#include <memory>
#include <string>

#include "CommandLine.h"

namespace TowerClimb {

class GameHost {
 public:
  explicit GameHost(CommandLine options);
  // Runs to the end; returns the process exit code.
  int Run();

 private:
  CommandLine _options;
};

}  // namespace TowerClimb
