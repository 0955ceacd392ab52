#pragma once
// AnalyticsUploader: posts analytics lines to an endpoint from its own thread, one request per
// event, in order. The queue is bounded: when it is full the oldest line is dropped, and the
// drops are reported once the queue drains. A failed post is logged and not retried.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/sdk/HttpTransport.h"

namespace Engine::Sdk {

class AnalyticsUploader {
 public:
  AnalyticsUploader(std::string endpoint, std::size_t queueLimit, float timeoutSeconds,
                    std::shared_ptr<HttpTransport> transport);
  ~AnalyticsUploader();  // lines still queued are dropped
  AnalyticsUploader(const AnalyticsUploader&) = delete;
  AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

  void Enqueue(std::string line);
  std::size_t Dropped() const;
  std::size_t Posted() const;
  std::size_t Queued() const;
  // Blocks until nothing is queued or being posted, or the real-time limit passes.
  bool WaitUntilIdle(float timeoutSeconds);

 private:
  void Loop();

  const std::string _endpoint;
  const std::size_t _limit;
  const float _timeout;
  std::shared_ptr<HttpTransport> _transport;
  mutable std::mutex _mutex;
  std::condition_variable _wake, _idle;
  bool _busy = false;
  std::deque<std::string> _queue;
  std::size_t _dropped = 0, _unreportedDrops = 0, _posted = 0;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace Engine::Sdk
