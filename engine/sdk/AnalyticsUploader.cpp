/*
 * Runs a worker thread that takes lines from a bounded queue and posts them one at a time. The
 * mutex guards the queue, the counters and the two flags; it is released during logging and the
 * post, so Enqueue does not wait for the network. _wake tells the worker about new lines or a
 * stop, and _idle tells waiters that a post has ended.
 */
#include "engine/sdk/AnalyticsUploader.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine::Sdk {

AnalyticsUploader::AnalyticsUploader(std::string endpoint, std::size_t queueLimit, float timeoutSeconds,
                                     std::shared_ptr<HttpTransport> transport)
    : _endpoint(std::move(endpoint)), _limit(queueLimit > 0 ? queueLimit : 1), _timeout(timeoutSeconds),
      _transport(std::move(transport)) {
  _thread = std::thread([this] { Loop(); });
}

AnalyticsUploader::~AnalyticsUploader() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  // The worker may be inside Post, so the transport is shut down before the join; with the flag
  // already set, the loop ends after that post.
  _transport->Shutdown();
  _wake.notify_all();
  _thread.join();
}

void AnalyticsUploader::Enqueue(std::string line) {
  {
    std::lock_guard lock(_mutex);
    if (_queue.size() >= _limit) {
      _queue.pop_front();
      ++_dropped;
      ++_unreportedDrops;
    }
    _queue.push_back(std::move(line));
  }
  _wake.notify_one();
}

std::size_t AnalyticsUploader::Dropped() const {
  std::lock_guard lock(_mutex);
  return _dropped;
}
std::size_t AnalyticsUploader::Posted() const {
  std::lock_guard lock(_mutex);
  return _posted;
}
std::size_t AnalyticsUploader::Queued() const {
  std::lock_guard lock(_mutex);
  return _queue.size();
}

bool AnalyticsUploader::WaitUntilIdle(float timeoutSeconds) {
  std::unique_lock lock(_mutex);
  // _busy covers the line already taken off the queue but not yet answered.
  return _idle.wait_for(lock, std::chrono::duration<float>(timeoutSeconds),
                        [this] { return _queue.empty() && !_busy; });
}

void AnalyticsUploader::Loop() {
  for (;;) {
    std::string line;
    std::size_t drops = 0;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      if (_stopping) return;
      line = std::move(_queue.front());
      _queue.pop_front();
      _busy = true;
      // Drops are collected only when the last line leaves the queue, giving one warning per burst
      // instead of one per line.
      if (_queue.empty()) std::swap(drops, _unreportedDrops);
    }
    if (drops > 0) Log::Warning(fmt::format("Analytics: the upload queue was full; {} events were not posted", drops));
    std::string error;
    bool ok = false;
    // An exception leaving the thread function would end the process, so it is turned into a
    // failed post.
    try {
      ok = _transport->Post(_endpoint, line, "application/json", _timeout, error);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = DescribeCaught().message;
    }
    if (!ok) Log::Warning(fmt::format("Analytics: posting to {} failed: {}", RedactedUrl(_endpoint), error));
    {
      std::lock_guard lock(_mutex);
      _posted += ok ? 1 : 0;
      _busy = false;
    }
    _idle.notify_all();
  }
}

}  // namespace Engine::Sdk
