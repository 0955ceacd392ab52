#pragma once
// Vibration: device vibration through the native plug-in on Android, with a user switch
// stored as "vibroEnabled" (1 on, 0 off; read on first need, default on). On any other
// platform every call does nothing. When the plug-in class cannot be reached the failure is
// logged once and vibration stays off for the rest of the run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/sdk/JavaValue.h"

namespace ORBEX {

class Vibration {
 public:
  static constexpr const char* native_android_class_name = "com.orbexplugins.nativevibration.Vibration";
  static constexpr const char* settings_enabled = "vibroEnabled";
  static constexpr int code_invalid = -5;
  static constexpr int code_unknown = -1;
  static constexpr int code_disabled = 0;
  static constexpr int code_enabled = 1;

  static void Vibrate(std::int64_t milliseconds);
  static void VibratePattern(const std::vector<std::int64_t>& pattern);
  static void Cancel();
  static bool IsEnabled();
  // Saves (with one save queued for the next frame) when asked; tells OnVibroEnabled.
  static void SetEnabled(bool enabled, bool save_settings = false);
  static bool IsAllowPlatform(Engine::RuntimePlatform platform);
  static void CallNative(const std::string& nameMethod, const std::vector<Engine::Sdk::JavaValue>& args);

  static void AddVibroEnabled(Engine::Delegate<void(bool)> listener);
  static void RemoveVibroEnabled(const Engine::Delegate<void(bool)>& listener);
  static int State();  // code_unknown, code_disabled, code_enabled or code_invalid
};

}  // namespace ORBEX
