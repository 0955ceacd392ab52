/*
 * Runs a root enumerator and whatever it nests, depth first, with an explicit stack inside one
 * coroutine. Only the top level is stepped, and what it yields decides whether a child is pushed
 * or the routine waits. A level that ends or throws is popped, and the one beneath goes on without
 * a frame between.
 */
#include "framework/core/LoadEnumerator.h"

#include <vector>

#include "framework/core/ORBEXDebug.h"

namespace ORBEX {

Engine::Routine RunEnumerator(EnumeratorPtr root, const char* label, std::function<void()> onStep,
                              std::function<void()> afterWait) {
  std::vector<EnumeratorPtr> stack;
  stack.reserve(5);
  if (root) stack.push_back(std::move(root));
  while (!stack.empty()) {
    EnumeratorPtr top = stack.back();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (const std::exception& e) {
      Utility::ORBEXDebugExtensions::Exception(Utility::ORBEXDebug::SceneLoader, label, e);
      stack.pop_back();
      continue;
    } catch (...) {
      Utility::ORBEXDebugExtensions::UnknownException(Utility::ORBEXDebug::SceneLoader, label);
      stack.pop_back();
      continue;
    }
    if (!more) {
      stack.pop_back();
      continue;
    }
    if (onStep) onStep();
    YieldValue value = top->Current();
    // A nested level wins over a wait set in the same value, and afterWait is not called for it.
    if (value.nested) {
      stack.push_back(std::move(value.nested));
      continue;
    }
    if (value.wait) co_await value.wait();
    else co_await Engine::Wait::NextFrame();
    if (afterWait) afterWait();
  }
}

}  // namespace ORBEX
