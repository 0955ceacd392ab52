#pragma once
// InAppUpdateLoadable: the update check as a loadable of the first scene transition. The
// plug-in answers from its own thread: the progress is handed over under a lock, the end of
// the update through an atomic flag. A failure report, or no word from the plug-in for
// kSilenceTimeoutSeconds of unscaled time, ends the wait too, so a broken download never holds
// the game on its loading screen.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "framework/core/ILoadable.h"
#include "framework/logic/InAppUpdate.h"

namespace ORBEX::Services {

class InAppUpdateLoadable : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  static constexpr const char* kIdentifier = "Update application version";
  static constexpr double kSilenceTimeoutSeconds = 30.0;

  explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform);

  std::string identifier() const override { return kIdentifier; }
  bool isDone() const override { return !_isUpdateInProgress.load(); }
  float progress() const override;
  std::string GetProgressBytesString() const override;
  EnumeratorPtr GetEnumerator() override;
  void Dispose() override;

  // --- the plug-in's callbacks, from any thread ---
  void onSkippedAppUpdate();
  void onFailedAppUpdate();
  void onBeginLoadAppUpdate(std::int64_t totalBytes);
  void onLoadProgressAppUpdated(std::int64_t loadedBytes);

 private:
  void EndUpdate();

  std::atomic<bool> _isUpdateInProgress{true};
  std::atomic<std::uint64_t> _reports{0};  // callbacks heard; any report restarts the silence clock
  mutable std::mutex _mutex;               // guards the progress fields below
  std::int64_t _totalBytes = 0;
  std::string _progressString = "...";
  float _progress = 0;
  std::shared_ptr<InAppUpdate::IPlatform> _platform;  // main thread
};

}  // namespace ORBEX::Services
