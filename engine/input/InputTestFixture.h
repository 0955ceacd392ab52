#pragma once
// A fresh runtime on the virtual clock with the input system and its scripted device, and
// the error lines logged meanwhile. Shared by the input module's tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

namespace Engine::Testing {

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    Log::SetEcho(false);
    Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType type) {
      if (type == LogType::Error) errors.push_back(text);
    });
  }
  ~InputTest() override { Log::SetEcho(true); }

  static RuntimeOptions Options() {
    RuntimeOptions options;
    options.frameDelta = 0.02f;  // s: round numbers for smoothing arithmetic
    return options;
  }

  Runtime runtime{Options()};
  InputSystem& input = InputSystem::Current();
  ScriptedInput& script = input.Scripted();
  std::vector<std::string> errors;
};

}  // namespace Engine::Testing
