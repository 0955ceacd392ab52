/*
 * Holds the waits of suspended tasks and, once per frame, resumes those that are due. Awaiting
 * code hands waits in through Add, and ResumeDue sorts them into due and still waiting.
 * Separately, each task's promise registers its frame through TrackFrame, which lets the
 * destructor destroy frames that never ended.
 */
#include "engine/task/TaskScheduler.h"

#include "engine/core/Time.h"
#include "engine/task/Task.h"

namespace Engine {

TaskScheduler::TaskScheduler() : _runtime(Runtime::Current()) {
  _stageHandler = _runtime.AddStageHandler(FrameOrder::kTaskResumption, [this] { ResumeDue(); });
}

TaskScheduler::~TaskScheduler() {
  _runtime.RemoveStageHandler(_stageHandler);
  // Destroying a frame calls back into Untrack; the flag turns that into a no-op during the loop
  // below.
  _tearingDown = true;
  _waits.clear();
  auto frames = std::move(_frames);
  for (void* address : frames) std::coroutine_handle<>::from_address(address).destroy();
}

void TaskScheduler::Add(Wait wait) { _waits.push_back(std::move(wait)); }

double TaskScheduler::ClockNow(DelayType clock) {
  switch (clock) {
    case DelayType::DeltaTime: return Time::GameTime();
    case DelayType::UnscaledDeltaTime: return Time::UnscaledTime();
    case DelayType::Realtime: return Time::RealtimeSinceStartup();
  }
  return 0;
}

bool TaskScheduler::IsDue(Wait& wait) {
  // Cancellation comes first, so the condition of a cancelled wait is not called again.
  if (wait.token.IsCancellationRequested()) {
    wait.outcome->canceled = true;
    return true;
  }
  switch (wait.kind) {
    // Strictly later: a wait made in frame 4 is due from frame 5.
    case Kind::NextFrame: return Time::FrameCount() > wait.frame;
    case Kind::Delay: return ClockNow(wait.clock) >= wait.due;
    case Kind::Until: try { return wait.until();
      } catch (...) {
        wait.outcome->error = std::current_exception();  // reaches the awaiting task
        return true;
      }
  }
  return true;
}

void TaskScheduler::ResumeDue() {
  // Waits added while resuming are checked from the next frame on.
  std::vector<Wait> current;
  current.swap(_waits);
  // All waits are checked before the first resume, so a resumed body cannot change which ones end
  // this frame.
  std::vector<std::coroutine_handle<>> due;
  for (Wait& wait : current) {
    if (IsDue(wait)) due.push_back(wait.handle);
    else _waits.push_back(std::move(wait));
  }
  for (auto handle : due) handle.resume();  // task bodies keep their own exceptions
}

namespace TaskDetail {

TaskScheduler* TrackFrame(std::coroutine_handle<> frame) {
  Runtime* runtime = Runtime::CurrentOrNull();
  // Without a runtime the task still runs, untracked; UntrackFrame then ignores the null
  // scheduler.
  if (!runtime) return nullptr;
  TaskScheduler& scheduler = runtime->GetSystem<TaskScheduler>();
  scheduler.Track(frame);
  return &scheduler;
}

void UntrackFrame(TaskScheduler* scheduler, std::coroutine_handle<> frame) {
  if (scheduler) scheduler->Untrack(frame);
}

}  // namespace TaskDetail
}  // namespace Engine
