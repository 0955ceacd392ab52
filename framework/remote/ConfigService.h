#pragma once
// ConfigService: the remote-configuration backend over the cloud service. Made, it activates
// the values fetched in an earlier session, then fetches and activates the current ones; it
// is done after the fetch whether that succeeded or not. Both steps complete on the cloud's
// worker thread; the callbacks waiting for "done" then run together on the main thread in
// the next frame. A callback added once it is done runs at once.
#include <mutex>

#include "framework/core/RemoteConfig.h"

namespace ORBEX::RemoteServices {

class ConfigService final : public Services::RemoteConfig::IService,
                            public std::enable_shared_from_this<ConfigService> {
 public:
  using Callback = Services::RemoteConfig::Callback;

  // Starts the activation and fetch; use Start() so the worker keeps the service alive.
  static std::shared_ptr<ConfigService> Start();

  std::string identifier() const override { return "Remote Config update"; }
  bool isDone() const override;
  float progress() const override { return isDone() ? 1.f : 0.f; }
  std::string GetProgressBytesString() const override { return {}; }
  // Waits a frame at a time until done.
  EnumeratorPtr GetEnumerator() override;
  void Dispose() override {}
  void AddOnUpdated(Callback callback) override;
  std::string GetString(const std::string& key) override;
  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override;
  Services::RemoteConfig::Dictionary GetDictionary(const std::string& key) override;

 private:
  ConfigService() = default;
  void Finish();  // worker thread

  mutable std::mutex _mutex;  // orders adding callbacks against the worker's completion
  bool _done = false;
  std::vector<Callback> _onUpdated;
};

}  // namespace ORBEX::RemoteServices
