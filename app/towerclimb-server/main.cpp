// towerclimb-server: the room server as its own process.
//   towerclimb-server [--port N] [--bind ADDRESS] [--max-clients N] [--max-rooms N] [--disconnect-timeout MS]
//                     [--send-rate HZ] [--log FILE]
// --send-rate should match the clients' send rate: view updates are relayed in batches at it.
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/net/RoomServer.h"

namespace {

// The one piece of state the signal handler and main share: OnSignal sets it and main hands it to
// the server's Run. It is atomic because a signal can arrive at any point of the run.
std::atomic<bool> gStop{false};

void OnSignal(int) { gStop = true; }

// Use out only after a true result: a number outside low to high has already been written to it.
// With the port's range, "70000" leaves 70000 in out and returns false.
bool ParseInt(std::string_view text, int low, int high, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The pointer test refuses trailing text: "80x" parses as 80 but stops at the x, short of the
  // end. A number too big for int fails through ec.
  return ec == std::errc() && ptr == text.data() + text.size() && out >= low && out <= high;
}

constexpr const char* kUsage = "usage: towerclimb-server [--port N] [--bind ADDRESS] [--max-clients N] [--max-rooms N] "
                               "[--disconnect-timeout MS] [--send-rate HZ] [--log FILE]\n";

int Usage(const char* message) {
  std::fprintf(stderr, "towerclimb-server: %s\n%s", message, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Engine::Net::ServerOptions options;
  std::string logFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("towerclimb-server: the room server of towerclimb\n%s", kUsage);
      return 0;
    }
    // From here on an option must have a value, so a last argument without one gets this message
    // even when its name is unknown.
    if (i + 1 >= argc) return Usage("missing value after an option");
    // Steps past the value, so the loop's own increment lands on the next option. The value is
    // taken as it stands: "--log --port" logs to a file named "--port".
    const std::string_view value = argv[++i];
    int number = 0;
    if (arg == "--port") {
      if (!ParseInt(value, 0, 65535, number)) return Usage("--port takes 0 to 65535");
      options.port = static_cast<std::uint16_t>(number);
    } else if (arg == "--bind") {
      options.bindAddress = std::string(value);
    } else if (arg == "--max-clients") {
      if (!ParseInt(value, 1, 4000, number)) return Usage("--max-clients takes 1 to 4000");
      options.maxClients = number;
    } else if (arg == "--max-rooms") {
      if (!ParseInt(value, 1, 10000, number)) return Usage("--max-rooms takes 1 to 10000");
      options.maxRooms = number;
    } else if (arg == "--disconnect-timeout") {
      if (!ParseInt(value, 500, 600000, number)) return Usage("--disconnect-timeout takes 500 to 600000 ms");
      options.disconnectTimeoutMs = static_cast<std::uint32_t>(number);
    } else if (arg == "--send-rate") {
      if (!ParseInt(value, 1, 120, number)) return Usage("--send-rate takes 1 to 120 per second");
      options.sendRate = number;
    } else if (arg == "--log") {
      logFile = std::string(value);
    } else {
      return Usage("unknown option");
    }
  }
  if (!logFile.empty() && !Engine::Log::OpenFile(logFile)) return 1;
  // Installed before Start, so a signal that comes during start-up is kept in gStop instead of
  // ending the process by default.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  Engine::Net::RoomServer server(options);
  if (!server.Start()) return 1;
  server.Run(gStop);
  Engine::Log::CloseFile();
  return 0;
}
