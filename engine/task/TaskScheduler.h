#pragma once
// TaskScheduler: the per-runtime home of waiting tasks. It resumes them from its Tasks stage
// handler (after Update and routines, before tweens) in the order they started waiting, and
// destroys the frames of tasks still waiting when the runtime ends. Tasks.h is its public face.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/task/CancellationToken.h"

namespace Engine {

// Which clock a delay counts on.
enum class DelayType {
  DeltaTime,          // scaled game time: stops while the time scale is 0
  UnscaledDeltaTime,  // game time without the time scale
  Realtime,           // time since start-up (the virtual clock advances it with frames)
};

// What a finished wait tells the awaiter it belongs to.
struct WaitOutcome {
  bool canceled = false;
  std::exception_ptr error;
};

class TaskScheduler final : public RuntimeSystem {
 public:
  enum class Kind { NextFrame, Delay, Until };
  struct Wait {
    std::coroutine_handle<> handle;
    WaitOutcome* outcome = nullptr;  // lives in the waiting frame
    CancellationToken token;
    Kind kind = Kind::NextFrame;
    DelayType clock = DelayType::DeltaTime;
    double due = 0;               // Delay: the clock's value at which it ends
    std::uint64_t frame = 0;      // NextFrame: the frame it was made in
    std::function<bool()> until;  // Until: ends the first frame this holds
  };

  TaskScheduler();
  ~TaskScheduler() override;

  void Add(Wait wait);
  static double ClockNow(DelayType clock);

  void Track(std::coroutine_handle<> frame) { _frames.insert(frame.address()); }
  void Untrack(std::coroutine_handle<> frame) {
    if (!_tearingDown) _frames.erase(frame.address());
  }

 private:
  void ResumeDue();
  bool IsDue(Wait& wait);

  Runtime& _runtime;
  int _stageHandler = 0;
  std::vector<Wait> _waits;
  std::unordered_set<void*> _frames;
  bool _tearingDown = false;
};

}  // namespace Engine
