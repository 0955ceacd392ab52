/*
 * Advances a float or vector toward its target and reports each new position through a callback.
 * Make fixes the speed, the chained setters adjust the options, and Run then calls Step once a
 * frame until it returns false. Floats share the vector fields by using x alone, so the end test
 * and the loop code serve both kinds.
 */
#include "framework/core/DoSmoothInstruction.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "framework/core/Utils.h"

namespace ORBEX {

std::shared_ptr<DoSmoothInstruction> DoSmoothInstruction::Make(float current, float target, float duration,
                                                               std::function<void(float)> onChange) {
  auto s = std::make_shared<DoSmoothInstruction>();
  s->_changeFloat = std::move(onChange);
  s->startValue = {current, 0, 0};
  s->target = {target, 0, 0};
  if (duration > 0) {
    s->current = {current, 0, 0};
    // Speed in units per second: from 0 to 10 over 2 s gives 5, so a frame of 0.1 s moves 0.5.
    s->multiplier = std::fabs(target - current) / duration;
  } else {
    s->current = {target, 0, 0};
  }
  return s;
}

std::shared_ptr<DoSmoothInstruction> DoSmoothInstruction::Make(Engine::Vector3 current, Engine::Vector3 target,
                                                               float duration,
                                                               std::function<void(Engine::Vector3)> onChange) {
  auto s = std::make_shared<DoSmoothInstruction>();
  s->_changeVector = std::move(onChange);
  s->startValue = current;
  s->target = target;
  if (duration > 0) {
    s->current = current;
    s->multiplier = Engine::Vector::Distance(current, target) / duration;
    // Set only with a positive duration; otherwise multiplier stays 0 and Step skips the movement
    // that reads this flag.
    s->likeVector = true;
  } else {
    s->current = target;
  }
  return s;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(std::function<void()> complete) {
  _complete.push_back(std::move(complete));
  return *this;
}
DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}
DoSmoothInstruction& DoSmoothInstruction::SetLoop(int count, bool yoyo) {
  // Holds the repeats left after the current run: 3 becomes 2, while a negative count stays
  // negative and is never decremented.
  loopCount = count > 0 ? count - 1 : count;
  likeYoyo = yoyo;
  return *this;
}
DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current, target);
  return *this;
}

bool DoSmoothInstruction::Step() {
  if (multiplier != 0) {
    float step = (unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime()) * multiplier;
    if (likeVector) {
      float d = Engine::Vector::Distance(current, target);
      // Snapping to the target when the step would reach it prevents overshoot, and the zero test
      // keeps the division from running at no distance.
      current = (d <= step || d == 0) ? target : current + (target - current) / d * step;
    } else if (std::fabs(target.x - current.x) <= step) {
      current.x = target.x;
    } else {
      current.x += target.x - current.x >= 0 ? step : -step;
    }
  }
  // Reported before the end test, so listeners receive the final value before completion callbacks
  // run.
  if (_changeFloat) _changeFloat(current.x);
  if (_changeVector) _changeVector(current);
  if (Engine::Vector::SqrMagnitude(current - target) >= 1e-10f) return true;
  if (loopCount == 0) {
    // Each completion is guarded on its own: one that throws must not skip the others.
    for (auto& complete : _complete) {
      if (!complete) continue;
      try {
        complete();
      } catch (const std::exception& e) {
        Utils::LogException(e, "DoSmoothInstruction");
      } catch (...) {
        Utils::LogUnknownException("DoSmoothInstruction");
      }
    }
    return false;
  }
  if (likeYoyo) {
    // The ends trade places: after 0 to 10, startValue is 10 and target is 0, so the next run goes
    // back. Each leg counts as one run.
    Engine::Vector3 oldStart = startValue;
    startValue = current;
    target = oldStart;
  } else {
    current = startValue;
  }
  if (loopCount > 0) --loopCount;
  return true;
}

Engine::Routine DoSmoothInstruction::Run(std::shared_ptr<DoSmoothInstruction> instruction) {
  while (true) {
    bool goOn = true;
    try {
      goOn = instruction->Step();
    } catch (const std::exception& e) {
      Utils::LogException(e, "DoSmoothInstruction");
      // An exception from a change callback ends the routine, and the completion callbacks are not
      // called.
      goOn = false;
    } catch (...) {
      Utils::LogUnknownException("DoSmoothInstruction");
      goOn = false;
    }
    if (!goOn) co_return;
    co_await Engine::Wait::NextFrame();
  }
}

}  // namespace ORBEX
