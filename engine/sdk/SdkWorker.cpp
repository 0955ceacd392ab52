/*
 * A mutex-guarded job queue drained by one thread, which the first Post starts and the destructor
 * joins once the queue has run empty.
 */
#include "engine/sdk/SdkWorker.h"

#include "engine/core/Log.h"

namespace Engine::Sdk {

SdkWorker::~SdkWorker() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void SdkWorker::Post(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    _jobs.push_back(std::move(job));
    // Started under the lock, so two simultaneous first posts cannot both create a thread.
    if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
  }
  _wake.notify_one();
}

void SdkWorker::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      // Pending jobs still run at shutdown: a job may be the completion a caller waits on.
      if (_jobs.empty()) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    // Runs outside the lock, so a job may itself call Post. An exception leaving the thread
    // function would end the process.
    try {
      job();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("SDK worker: a job threw a non-standard exception");
    }
  }
}

}  // namespace Engine::Sdk
