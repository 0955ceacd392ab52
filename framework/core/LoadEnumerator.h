#pragma once
// LoadEnumerator: work that a scene transition steps while the screen is dark. Each
// MoveNext() does one piece of work; Current() then says what to wait for before the next
// one: a nested enumerator (stepped at once, to its end, before this one goes on), an
// instruction (a routine wait), or nothing (one frame).
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "framework/core/CoroutineHandler.h"

namespace ORBEX {

class IEnumerator;
using EnumeratorPtr = std::shared_ptr<IEnumerator>;

struct YieldValue {
  EnumeratorPtr nested;
  Instruction wait;
};

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;  // false: the work has ended
  virtual YieldValue Current() const = 0;
};

// An enumerator written as one function: it is called once per step and returns false when
// the work has ended, setting the yielded value otherwise.
class FunctionEnumerator : public IEnumerator {
 public:
  using Step = std::function<bool(YieldValue& current)>;
  explicit FunctionEnumerator(Step step) : _step(std::move(step)) {}
  bool MoveNext() override { return _step(_current = {}); }
  YieldValue Current() const override { return _current; }

 private:
  Step _step;
  YieldValue _current;
};

// Steps an enumerator and its nested ones to their end as a routine. An exception from a
// step is logged with the label and drops that enumerator level; `onStep` runs after every
// step that yields.
Engine::Routine RunEnumerator(EnumeratorPtr root, const char* label, std::function<void()> onStep = {},
                              std::function<void()> afterWait = {});

}  // namespace ORBEX
