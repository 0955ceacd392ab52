#pragma once
// PasswordWorkers: a few threads that hash room passwords beside the room server's service
// thread, which would otherwise hold every room still for each hash. A job runs on a worker
// and returns the completion that the service thread runs in its next Drain, so everything
// the server owns stays on its thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Net {

class PasswordWorkers {
 public:
  using Completion = std::function<void()>;
  using Job = std::function<Completion()>;

  PasswordWorkers(int threads, int maxQueued);
  ~PasswordWorkers();  // jobs not yet started are dropped with their completions
  PasswordWorkers(const PasswordWorkers&) = delete;
  PasswordWorkers& operator=(const PasswordWorkers&) = delete;

  // False when maxQueued jobs are already waiting or running.
  bool Post(Job job);
  // Runs the completions of finished jobs on the calling thread; a throw is logged.
  void Drain();

 private:
  void Work();

  int _maxQueued;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _jobs;
  std::vector<Completion> _done;
  int _inFlight = 0;  // queued or running
  bool _stop = false;
  std::vector<std::thread> _threads;
};

}  // namespace Engine::Net
