/*
 * Routes calls by class name to C++ objects kept in a registry that belongs to the current
 * runtime. A call passes the platform check, then the class lookup, is recorded, and only then
 * reaches the class; a refusal at any stage is logged and returns false. Answers travel the other
 * way: a class schedules an action, which moves to the device thread when its delay ends and
 * invokes the listener there. One mutex guards both the registry and the call record.
 */
#include "engine/sdk/JavaBridge.h"

#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/JavaPlugins.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SdkWorker.h"

namespace Engine::Sdk {

namespace {

struct JavaBridgeState : RuntimeSystem {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<JavaClass>> classes;
  std::vector<JavaCall> calls;
  SdkWorker deviceThread;  // last: joined before the registry goes

  JavaBridgeState() {
    classes[kReviewBridgeClass] = MakeReviewBridgeStandIn();
    classes[kUpdateBridgeClass] = MakeUpdateBridgeStandIn();
    classes[kVibrationClass] = MakeVibrationStandIn();
    classes[kLocaleClass] = MakeLocaleStandIn();
  }

  // Returns a shared pointer rather than a reference into the map, so a class replaced or removed
  // by RegisterClass stays alive for a call already under way. An unknown name gives null.
  std::shared_ptr<JavaClass> Find(const std::string& name) {
    std::lock_guard lock(mutex);
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : it->second;
  }
};

JavaBridgeState& State() { return Runtime::Current().GetSystem<JavaBridgeState>(); }

// Builds the call text for logs, such as Vibration.Vibrate("long") for one string argument.
std::string Describe(const std::string& className, const std::string& method, const std::vector<JavaValue>& args) {
  std::vector<std::string> parts;
  for (const auto& arg : args) parts.push_back(DescribeJavaValue(arg));
  return fmt::format("{}.{}({})", className, method, fmt::join(parts, ", "));
}

// The result is false in every case, so callers can log and fail in one return statement.
bool Refuse(const std::string& what) {
  Log::Error("Java bridge: " + what);
  return false;
}

}  // namespace

bool JavaBridge::IsAvailable() { return Application::Platform() == RuntimePlatform::Android; }

bool JavaBridge::HasClass(const std::string& className) { return IsAvailable() && State().Find(className) != nullptr; }

// A null class removes the name; any other replaces what was registered, the built-in classes
// included.
void JavaBridge::RegisterClass(const std::string& className, std::shared_ptr<JavaClass> javaClass) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (javaClass) state.classes[className] = std::move(javaClass);
  else state.classes.erase(className);
}

bool JavaBridge::CallStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args,
                            JavaValue& result) {
  // Cleared first, so a call refused before it reaches the class leaves null and not the caller's
  // old value.
  result = std::monostate{};
  if (!IsAvailable())
    return Refuse(fmt::format("{} called on {}; the bridge exists only on Android", Describe(className, method, args),
                              RuntimePlatformName(Application::Platform())));
  auto& state = State();
  auto javaClass = state.Find(className);
  if (!javaClass) return Refuse("class not found: " + className);
  {
    // Recorded before the class runs, so a call it rejects is still listed, while a wrong platform
    // or unknown class is not. The lock ends with this block: the mutex is not recursive, and a
    // class that used the bridge from its own method would otherwise block on it.
    std::lock_guard lock(state.mutex);
    state.calls.push_back({className, method, args});
  }
  try {
    if (javaClass->CallStatic(method, args, result)) return true;
  } catch (const std::exception& e) {
    Log::Exception(e);
    return false;
  } catch (...) {
    Log::UnknownException(Describe(className, method, args));
    return false;
  }
  // Reached only when the class returned false; an exception has been logged and returned above.
  return Refuse("no static method matches " + Describe(className, method, args));
}

bool JavaBridge::CallStatic(const std::string& className, const std::string& method,
                            const std::vector<JavaValue>& args) {
  JavaValue ignored;
  return CallStatic(className, method, args, ignored);
}

bool JavaBridge::GetStatic(const std::string& className, const std::string& field, JavaValue& out) {
  out = std::monostate{};
  if (!IsAvailable()) return Refuse(fmt::format("{}.{} read; the bridge exists only on Android", className, field));
  auto javaClass = State().Find(className);
  if (!javaClass) return Refuse("class not found: " + className);
  if (javaClass->GetStatic(field, out)) return true;
  return Refuse(fmt::format("no static field {}.{}", className, field));
}

bool JavaBridge::Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
                      const std::vector<JavaValue>& args, JavaValue& result) {
  result = std::monostate{};
  if (!IsAvailable()) return Refuse("object call " + method + "; the bridge exists only on Android");
  if (!object) return Refuse("call of " + method + " on a null object");
  try {
    if (object->Call(method, args, result)) return true;
  } catch (const std::exception& e) {
    Log::Exception(e);
    return false;
  } catch (...) {
    Log::UnknownException(Describe("object", method, args));
    return false;
  }
  return Refuse("no method matches " + Describe("object", method, args));
}

std::vector<JavaCall> JavaBridge::Calls() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.calls;
}

std::vector<JavaCall> JavaBridge::CallsTo(const std::string& className, const std::string& method) {
  std::vector<JavaCall> out;
  // Calls() returns a copy, so moving entries out of it leaves the record intact.
  for (auto& call : Calls())
    if (call.className == className && call.method == method) out.push_back(std::move(call));
  return out;
}

// Takes two hops: the scheduler holds the action for the delay, then posts it to the device
// thread. The state is looked up now, on the calling thread, and captured by reference, so it must
// still exist when the delay ends.
void JavaBridge::RunOnDeviceThread(float delaySeconds, std::function<void()> action) {
  auto& state = State();
  SdkScheduler::Current().Schedule(delaySeconds,
                                   [&state, action = std::move(action)] { state.deviceThread.Post(action); });
}

// A null listener is ignored. Exceptions end here as log lines, so the action that invoked the
// listener carries on with its next step.
void JavaBridge::InvokeListener(const std::shared_ptr<JavaProxy>& listener, const std::string& method,
                                const std::vector<JavaValue>& args) {
  if (!listener) return;
  try {
    listener->Invoke(method, args);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Java bridge: listener {}.{} threw: {}", listener->InterfaceName(), method, e.what()));
  } catch (...) {
    Log::Error(fmt::format("Java bridge: listener {}.{} threw: {}", listener->InterfaceName(), method,
                           DescribeCaught().message));
  }
}

}  // namespace Engine::Sdk
