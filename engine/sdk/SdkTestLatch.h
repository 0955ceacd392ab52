#pragma once
// SdkTestLatch: lets a test wait, with a bounded real-time limit, for a completion that a
// worker thread delivers, and remember whether it ran off the main thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Engine::Sdk::Testing {

class SdkTestLatch {
 public:
  void Signal(bool offMainThread) {
    {
      std::lock_guard lock(_mutex);
      ++_count;
      _offMain = _offMain && offMainThread;
    }
    _cv.notify_all();
  }
  bool WaitFor(int count = 1, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock lock(_mutex);
    return _cv.wait_for(lock, limit, [&] { return _count >= count; });
  }
  int Count() {
    std::lock_guard lock(_mutex);
    return _count;
  }
  bool AllOffMainThread() {
    std::lock_guard lock(_mutex);
    return _offMain;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _cv;
  int _count = 0;
  bool _offMain = true;
};

}  // namespace Engine::Sdk::Testing
