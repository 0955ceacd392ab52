#pragma once
// ScriptedReviewBridge (tests): the store-review plug-in held by a test, which keeps each
// launch's listener and answers when the test says, from another thread as the device does.
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/sdk/JavaBridge.h"

namespace ORBEX::Testing {

class ScriptedReviewBridge : public Engine::Sdk::JavaClass {
 public:
  bool CallStatic(const std::string& method, const std::vector<Engine::Sdk::JavaValue>& args,
                  Engine::Sdk::JavaValue&) override {
    if (method != "launch" || args.size() != 1) return false;
    listeners.push_back(std::get<std::shared_ptr<Engine::Sdk::JavaProxy>>(args[0]));
    return true;
  }
  void Answer(const std::string& method) {
    std::thread device([this, method] { listeners.back()->Invoke(method, {}); });
    device.join();
  }
  std::vector<std::shared_ptr<Engine::Sdk::JavaProxy>> listeners;
};

}  // namespace ORBEX::Testing
