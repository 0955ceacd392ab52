#pragma once
// RemoteConfiguration: the stand-in for the cloud remote-configuration service.
//   - defaults set by the program answer keys that no fetched value covers;
//   - FetchAndActivateAsync reads the current values (the settings' JSON file, in the profile
//     folder or else in data/, or the settings' HTTP address) and makes them active;
//   - ActivateAsync makes the values of the last fetch active, also one made in an earlier
//     session (fetched values are kept in the profile).
// Both complete on the service's worker thread, as the cloud's own tasks do: a completion
// that touches game state posts to the main thread (Runtime::PostToMainThread). The fetch
// starts after the settings' latency of game time, so tests are deterministic up to the
// worker's own part. Reads are thread-safe.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/HttpTransport.h"
#include "engine/sdk/RemoteConfigValue.h"

namespace Engine::Sdk {

class RemoteConfiguration {
 public:
  // Called on the worker thread with whether values were activated.
  using Completion = std::function<void(bool activated)>;

  static void SetDefaults(const std::map<std::string, std::string>& defaults);
  static void ActivateAsync(Completion completion);
  static void FetchAndActivateAsync(Completion completion);

  static RemoteConfigValue GetValue(const std::string& key);
  // Every key with a default or an active value, sorted.
  static std::vector<std::string> Keys();

  // Makes every fetch fail (tests of the failure path); the settings' failFetches sets it too.
  static void SetFailFetches(bool fail);
  // Replaces the HTTP transport used for a configured address (tests).
  static void SetTransport(std::shared_ptr<HttpTransport> transport);
  // File of fetched values kept between sessions.
  static std::string FetchedValuesPath();
};

}  // namespace Engine::Sdk
