// towerclimb: the game.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameHost.h"

int main(int argc, char** argv) {
  // Leaves out argv[0], the program's own name.
  std::vector<std::string> args(argv + 1, argv + argc);
  TowerClimb::CommandLine options;
  std::string error;
  if (!TowerClimb::CommandLine::Parse(args, options, error)) {
    std::fprintf(stderr, "towerclimb: %s\n%s", error.c_str(), TowerClimb::CommandLine::Usage().c_str());
    // A command line that does not parse ends with 2 and the usage on stderr; usage that was asked
    // for goes to stdout and ends with 0.
    return 2;
  }
  if (options.help) {
    std::fputs(TowerClimb::CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  return TowerClimb::GameHost(std::move(options)).Run();
}
