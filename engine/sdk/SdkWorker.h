#pragma once
// SdkWorker: one background thread that runs jobs in the order they were posted, the way a
// device SDK answers on its own thread. The owner declares it last, so it is destroyed (and
// joined) before the state its jobs touch. Exceptions thrown by a job are logged.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine::Sdk {

class SdkWorker {
 public:
  SdkWorker() = default;
  ~SdkWorker();
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  // Thread-safe. The thread starts with the first job.
  void Post(std::function<void()> job);

 private:
  void Loop();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace Engine::Sdk
