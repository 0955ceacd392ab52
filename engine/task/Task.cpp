/*
 * Settles how a task ends: its outcome is recorded, its waiters are resumed, and an error is
 * logged if nobody took it, with the observed flag keeping that to one log line.
 */
#include "engine/task/Task.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/task/CancellationToken.h"

namespace Engine::TaskDetail {

namespace {

void LogUnobserved(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Write(LogType::Exception, "Unobserved task exception: " + DemangledTypeName(typeid(e)) + ": " + e.what(), "");
  } catch (...) {
    Log::Write(LogType::Exception, "Unobserved task exception of an unknown type", "");
  }
}

}  // namespace

StateBase::~StateBase() {
  if (error && !observed && !canceled) LogUnobserved(error);
}

void StateBase::Fail(std::exception_ptr e) {
  error = std::move(e);
  // An exception_ptr cannot be inspected directly, so it is rethrown here just to learn its type.
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    canceled = true;
  } catch (...) {
  }
}

void StateBase::Finish() {
  done = true;
  // Each waiter receives the error through RethrowIfFailed, so it counts as observed.
  if (!continuations.empty()) observed = true;
  if (forgotten && error && !observed && !canceled) {
    observed = true;
    LogUnobserved(error);
  }
  auto waiting = std::move(continuations);
  continuations.clear();
  // The handle of a destroyed frame dangles, so the flag is read right before each resume.
  for (auto& c : waiting)
    if (*c.frameAlive) c.handle.resume();
}

void StateBase::Forget() {
  forgotten = true;
  if (done && error && !observed && !canceled) {
    observed = true;
    LogUnobserved(error);
  }
}

void StateBase::RethrowIfFailed() {
  observed = true;
  if (error) std::rethrow_exception(error);
}

}  // namespace Engine::TaskDetail
