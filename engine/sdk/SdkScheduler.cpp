#include "engine/sdk/SdkScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::Sdk {

SdkScheduler::SdkScheduler() {
  _handler = Runtime::Current().AddStageHandler(FrameOrder::kSdkCallbacks, [this] { Tick(); });
}

SdkScheduler::~SdkScheduler() {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_handler);
}

SdkScheduler& SdkScheduler::Current() { return Runtime::Current().GetSystem<SdkScheduler>(); }

std::uint64_t SdkScheduler::Schedule(double delaySeconds, std::function<void()> action) {
  const std::uint64_t id = _nextId++;
  // Due times are compared at frame starts, so "now" is the time of the frame that scheduled.
  _entries.push_back({Time::UnscaledTime() + std::max(0.0, delaySeconds), id, std::move(action)});
  return id;
}

void SdkScheduler::Cancel(std::uint64_t id) {
  std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
}

void SdkScheduler::Tick() {
  // Only entries scheduled before this tick may run now; ones they schedule wait a frame.
  const std::uint64_t lastId = _nextId - 1;
  const double now = Time::UnscaledTime() + 1e-6;
  for (;;) {
    auto next = _entries.end();
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      if (it->id > lastId || it->due > now) continue;
      if (next == _entries.end() || it->due < next->due || (it->due == next->due && it->id < next->id)) next = it;
    }
    if (next == _entries.end()) return;
    auto action = std::move(next->action);
    _entries.erase(next);
    try {
      action();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a scheduled SDK action");
    }
  }
}

}  // namespace Engine::Sdk
