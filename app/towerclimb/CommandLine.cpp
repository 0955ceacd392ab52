/*
 * Turns the argument list into a CommandLine, and supplies the help text and the default profile
 * folder. Parse walks the arguments once, left to right, writing each option straight into the
 * result and stopping at the first bad one with a message. Numbers go through ParseUnsigned, while
 * names and paths are stored as text, with only the platform checked against known names. Whether
 * the scenes, scripts or server address make sense is left to the code that uses them.
 */
#include "CommandLine.h"

#include <cstdlib>

namespace TowerClimb {
namespace {

// Digits only, because strtoull itself would skip spaces and accept a sign, turning "-3" into a
// huge number. The limit of 18 digits keeps the value below 2^64, so the conversion cannot
// overflow; leading zeros count towards it.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18) return false;
  out = std::strtoull(text.c_str(), nullptr, 10);
  return true;
}

}  // namespace

// Writes into out without resetting it, so pass a fresh CommandLine. On failure the options read
// before the bad one stay set; when an option is repeated, the last one wins.
bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the value, while arg stays bound to the option's own name, which the messages
    // still need. The next argument is taken even if it looks like an option.
    auto value = [&](std::string& target) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      target = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--headless") out.headless = true;
    else if (arg == "--realtime") out.realtime = true;
    else if (arg == "--virtual-clock") out.virtualClock = true;
    else if (arg == "--help" || arg == "-h") out.help = true;
    else if (arg == "--script") {
      if (!value(out.script)) return false;
    } else if (arg == "--profile") {
      if (!value(out.profileDir)) return false;
    } else if (arg == "--data") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--platform") {
      if (!value(out.platform)) return false;
      // Parsed only to refuse an unknown name early; out keeps the text, and
      // GameHost::RuntimeOptionsFor converts it again.
      Engine::RuntimePlatform p;
      if (!Engine::TryParseRuntimePlatform(out.platform, p)) {
        error = "unknown platform '" + out.platform +
                "' (Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, Editor)";
        return false;
      }
    } else if (arg == "--server") {
      if (!value(out.server)) return false;
    } else if (arg == "--scene") {
      if (!value(out.scene)) return false;
    } else if (arg == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (arg == "--frames" || arg == "--seed") {
      if (!value(text)) return false;
      std::uint64_t n = 0;
      // Seed 0 is refused because 0 in the field means that none was given. The upper bound keeps
      // the cast below exact: 4294967296 would otherwise wrap to 0. For --frames 0 is accepted and
      // means the same as leaving it out.
      if (!ParseUnsigned(text, n) || (arg == "--seed" && (n == 0 || n > 0xFFFFFFFFull))) {
        error = arg + (arg == "--seed" ? " needs a whole number from 1 to 4294967295" : " needs a whole number") +
                ", not '" + text + "'";
        return false;
      }
      if (arg == "--frames") out.frames = n;
      else out.seed = static_cast<std::uint32_t>(n);
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  // Checked after the loop, so the pair is refused in whichever order it was given.
  if (out.realtime && out.virtualClock) {
    error = "--realtime and --virtual-clock choose opposite clocks; give one";
    return false;
  }
  return true;
}

// Ends with a newline, which the README test relies on: it expects the closing fence directly
// after this text.
std::string CommandLine::Usage() {
  // README.md shows this same text; a test keeps the two alike.
  return "usage: towerclimb [options]\n"
         "  --headless         run without a window or sound device\n"
         "  --script FILE      play a scenario script, then quit (exit code 0 passed, 1 failed)\n"
         "  --frames N         stop after N frames\n"
         "  --scene NAME       start in this scene instead of the saved one (and no zero scene)\n"
         "  --screenshot FILE  save a PNG of the window at the end (windowed runs); FILE as in\n"
         "                     the screenshot step: relative under <profile>/screenshots, or absolute\n"
         "  --seed N           seed of the shared random generator, 1 or more (default: 1 in\n"
         "                     headless and virtual-clock runs, else from the device); printed\n"
         "                     at start\n"
         "  --virtual-clock    fixed 1/60 s frames, also in a window, so a windowed script and\n"
         "                     its screenshots repeat frame for frame; a window still shows\n"
         "                     them at most in real time\n"
         "  --realtime         the real clock also for a headless --script or --frames run\n"
         "  --profile DIR      where preferences, logs, screenshots and saved data live\n"
         "                     (default: $XDG_DATA_HOME/towerclimb or ~/.local/share/towerclimb)\n"
         "  --data DIR         the game's data folder (default: data)\n"
         "  --platform NAME    Android (default), IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, Editor\n"
         "  --server HOST:PORT the room server\n"
         "  --help, -h         show this text\n"
         "Clocks: a headless run with --script or --frames runs on the virtual clock (fixed\n"
         "1/60 s frames, as fast as they compute); any other run on the real clock. While the\n"
         "network client is connected or connecting, the virtual clock waits for the real one,\n"
         "so the net steps of a script need no --realtime.\n";
}

// A variable that is set but empty counts as unset. With neither one usable, the result is a
// relative path, so the profile depends on the working directory.
std::string CommandLine::DefaultProfileDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/towerclimb";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/towerclimb";
  return ".towerclimb";
}

}  // namespace TowerClimb
