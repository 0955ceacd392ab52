#pragma once
// DoSmoothInstruction: moves a value (a float, kept in x, or a vector) toward a target at a
// constant speed fixed when it is made (distance / duration), one step a frame from the
// frame it starts, with loops (restart or yoyo) and completion callbacks. Run it as a
// routine: CoroutineHandler::Start(DoSmoothInstruction::Run(instruction)).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"

namespace ORBEX {

class DoSmoothInstruction : public std::enable_shared_from_this<DoSmoothInstruction> {
 public:
  static std::shared_ptr<DoSmoothInstruction> Make(float current, float target, float duration,
                                                   std::function<void(float)> onChange);
  static std::shared_ptr<DoSmoothInstruction> Make(Engine::Vector3 current, Engine::Vector3 target, float duration,
                                                   std::function<void(Engine::Vector3)> onChange);
  static Engine::Routine Run(std::shared_ptr<DoSmoothInstruction> instruction);

  DoSmoothInstruction& OnComplete(std::function<void()> complete);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // loopCount runs in all (1: once); -1 or 0: endless.
  DoSmoothInstruction& SetLoop(int loopCount = -1, bool likeYoyo = false);
  DoSmoothInstruction& From();

  Engine::Vector3 startValue{}, current{}, target{};
  float multiplier = 0;
  bool likeVector = false;
  bool unscaledTime = false;
  int loopCount = 0;
  bool likeYoyo = false;

 private:
  // One step; false when finished.
  bool Step();
  std::vector<std::function<void()>> _complete;
  std::function<void(float)> _changeFloat;
  std::function<void(Engine::Vector3)> _changeVector;
};

}  // namespace ORBEX
