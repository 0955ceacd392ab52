#pragma once
// The game's command line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace TowerClimb {

struct CommandLine {
  bool headless = false;
  bool realtime = false;      // the real clock even for a headless script or frame count
  bool virtualClock = false;  // the virtual clock even in a window or a headless run without an end
  bool help = false;
  std::string script;
  std::string profileDir;  // empty: the user's data folder
  std::string dataDir = "data";
  std::string platform;  // empty: the default (Android)
  std::string server;    // HOST:PORT of the room server
  std::string scene;     // start in this scene instead of the saved one
  std::string screenshot;
  std::uint64_t frames = 0;  // 0: until quit
  std::uint32_t seed = 0;    // 0: not given

  // False with a message for an unknown option or a bad value.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static std::string Usage();
  // $XDG_DATA_HOME/towerclimb, or ~/.local/share/towerclimb.
  static std::string DefaultProfileDir();
};

}  // namespace TowerClimb
