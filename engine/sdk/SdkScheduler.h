#pragma once
// SdkScheduler: the stand-in services' clock. Actions run on the main thread at the
// BeginFrame stage once their delay of unscaled time has passed, in due order and, for equal
// times, in the order they were scheduled. A delay of 0 runs on the next frame, never inside
// the call that scheduled it, so callbacks arrive the way a device SDK delivers them.
// On the virtual clock every timing is exact and repeatable.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine::Sdk {

class SdkScheduler : public RuntimeSystem {
 public:
  SdkScheduler();
  ~SdkScheduler() override;

  static SdkScheduler& Current();
  // Returns an id for Cancel.
  std::uint64_t Schedule(double delaySeconds, std::function<void()> action);
  void Cancel(std::uint64_t id);

 private:
  void Tick();

  struct Entry {
    double due;
    std::uint64_t id;
    std::function<void()> action;
  };
  std::vector<Entry> _entries;
  std::uint64_t _nextId = 1;
  int _handler = 0;
};

}  // namespace Engine::Sdk
