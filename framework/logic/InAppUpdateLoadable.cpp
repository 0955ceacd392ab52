/*
 * Runs the update check as an enumerator stepped by the loader: the first step starts the
 * platform's check, and later steps wait for the end. Callbacks store progress under the mutex and
 * bump a report counter. The enumerator compares that counter with the last value it heard to
 * measure silence.
 */
#include "framework/logic/InAppUpdateLoadable.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/CatchedException.h"
#include "framework/core/LoadableObject.h"

namespace ORBEX::Services {

InAppUpdateLoadable::InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform)
    : _platform(std::move(platform)) {}

float InAppUpdateLoadable::progress() const {
  std::lock_guard lock(_mutex);
  return _progress;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
  std::lock_guard lock(_mutex);
  return _progressString;
}

EnumeratorPtr InAppUpdateLoadable::GetEnumerator() {
  auto self = shared_from_this();
  bool first = true;
  std::uint64_t heard = 0;
  double lastReport = 0;
  // The mutable captures carry the state from step to step, and self keeps the loadable alive as
  // long as the enumerator exists.
  return std::make_shared<FunctionEnumerator>([self, first, heard, lastReport](YieldValue&) mutable {
    const double now = Engine::Time::UnscaledTime();
    if (first) {
      first = false;
      lastReport = now;
      if (self->_platform) {
        try {
          self->_platform->CheckForUpdates(*self);
        } catch (...) {
          CatchedException::LogCurrent("Check app version");
          self->EndUpdate();
        }
      }
    }
    // Testing the flag before the silence clock lets a finished or failed check end without the
    // time-out warning, even on the first step.
    if (self->isDone()) return false;
    // The clock restarts at the step that notices a new count: noticed at 12 s, the wait gives up
    // at the first step from 42 s on.
    if (const std::uint64_t reports = self->_reports.load(); reports != heard) {
      heard = reports;
      lastReport = now;
    } else if (now - lastReport >= kSilenceTimeoutSeconds) {
      Engine::Log::Warning("Check app version: no word from the update for " +
                           std::to_string(static_cast<int>(kSilenceTimeoutSeconds)) + " s, going on");
      self->EndUpdate();
      return false;
    }
    return true;
  });
}

void InAppUpdateLoadable::EndUpdate() {
  // Only the enumerator and Dispose come here; the callbacks just clear the flag, which leaves
  // _platform to the main thread.
  _platform.reset();
  _isUpdateInProgress.store(false);
}

void InAppUpdateLoadable::Dispose() { EndUpdate(); }

void InAppUpdateLoadable::onSkippedAppUpdate() {
  ++_reports;
  _isUpdateInProgress.store(false);
}

void InAppUpdateLoadable::onFailedAppUpdate() {
  ++_reports;
  _isUpdateInProgress.store(false);
}

void InAppUpdateLoadable::onBeginLoadAppUpdate(std::int64_t totalBytes) {
  {
    std::lock_guard lock(_mutex);
    _totalBytes = totalBytes;
    _progress = 0;
  }
  ++_reports;
}

void InAppUpdateLoadable::onLoadProgressAppUpdated(std::int64_t loadedBytes) {
  {
    std::lock_guard lock(_mutex);
    // A report before the size is known shows no fraction rather than dividing by zero.
    _progress = _totalBytes > 0 ? static_cast<float>(static_cast<double>(loadedBytes) / _totalBytes) : 0.0f;
    _progressString = LoadableObject::BytesToString(loadedBytes, _totalBytes);
  }
  ++_reports;
}

}  // namespace ORBEX::Services
