/*
 * Runs queued jobs on worker threads and hands their results back to the thread that calls Drain.
 * Post puts a job in _jobs, Work takes it out and runs it, and its completion waits in _done for
 * Drain. _mutex guards both queues, _inFlight and _stop.
 */
#include "engine/net/PasswordWorkers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Net {

PasswordWorkers::PasswordWorkers(int threads, int maxQueued) : _maxQueued(std::max(1, maxQueued)) {
  for (int i = 0; i < std::max(1, threads); ++i) _threads.emplace_back([this] { Work(); });
}

PasswordWorkers::~PasswordWorkers() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  for (auto& thread : _threads) thread.join();
}

bool PasswordWorkers::Post(Job job) {
  {
    std::lock_guard lock(_mutex);
    if (_inFlight >= _maxQueued) return false;
    ++_inFlight;
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
  return true;
}

void PasswordWorkers::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
      if (_stop) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    Completion completion;
    try {
      // Runs with the mutex released, so Post and Drain do not wait for a hash.
      completion = job();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a password hashing job");
    }
    std::lock_guard lock(_mutex);
    --_inFlight;
    if (completion) _done.push_back(std::move(completion));
  }
}

void PasswordWorkers::Drain() {
  std::vector<Completion> done;
  {
    std::lock_guard lock(_mutex);
    if (_done.empty()) return;
    // Swapped out so the completions run unlocked; one that calls Post would otherwise lock _mutex
    // twice.
    done.swap(_done);
  }
  for (auto& completion : done) {
    try {
      completion();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a password hashing result");
    }
  }
}

}  // namespace Engine::Net
