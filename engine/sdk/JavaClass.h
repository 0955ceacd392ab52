#pragma once
// JavaClass: a class reachable through the Java bridge, written in C++ as a stand-in for the
// device's own. Calls come from the main thread; a class that answers through a listener does
// so from the bridge's device thread (JavaBridge::RunOnDeviceThread).
#include <string>
#include <vector>

#include "engine/sdk/JavaValue.h"

namespace Engine::Sdk {

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  // False when the class has no such static method or the arguments do not fit.
  virtual bool CallStatic(const std::string& method, const std::vector<JavaValue>& args, JavaValue& result) = 0;
  virtual bool GetStatic(const std::string& field, JavaValue& out) { return false; }
};

}  // namespace Engine::Sdk
