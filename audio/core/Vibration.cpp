/*
 * Sends vibration requests to a static Java method and keeps the user's switch in one shared
 * state. The public calls go through CallNative, which checks the platform, then the switch, then
 * the class, before it calls out. The stored setting is read lazily into valid_state; a failed
 * native call turns that into code_invalid, which SetEnabled does not overwrite.
 */
#include "audio/core/Vibration.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/JavaBridge.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

namespace ORBEX {

namespace {

struct VibrationState {
  int valid_state = Vibration::code_unknown;
  bool classFound = false;
  std::vector<Engine::Delegate<void(bool)>> vibroEnabled;
};

VibrationState& S() {
  static VibrationState state;
  return state;
}

// The constant exists for its initializer, which registers the hook at program start. The hook
// puts back a fresh state, so the setting is read again, the class is looked up again and the
// listeners are gone.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { S() = VibrationState{}; });
  return true;
}();

void ReadSetting() {
  // Only the unknown state is filled in, so neither a choice made this run nor code_invalid is
  // replaced by the stored value.
  if (S().valid_state == Vibration::code_unknown)
    S().valid_state = Engine::PlayerPrefs::GetInt(Vibration::settings_enabled, Vibration::code_enabled);
}

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }

// The whole pattern travels as one argument, not as one argument per number.
void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) { CallNative("VibratePattern", {pattern}); }

void Vibration::Cancel() { CallNative("Stop", {}); }

// The platform plays no part here: this can be true where Vibrate does nothing.
bool Vibration::IsEnabled() {
  ReadSetting();
  return S().valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    Engine::PlayerPrefs::SetInt(settings_enabled, enabled ? code_enabled : code_disabled);
    NextFrameCall::SavePrefs();
  }
  if (S().valid_state != code_invalid) S().valid_state = enabled ? code_enabled : code_disabled;
  // Iterates over a copy, because a listener may add or remove listeners while it is being called.
  const auto listeners = S().vibroEnabled;
  for (const auto& listener : listeners) {
    try {
      listener(enabled);
    } catch (const std::exception& e) {
      Utils::LogException(e, "Vibration");
      // A listener that throws ends the round; those after it are not told.
      return;
    } catch (...) {
      Utils::LogUnknownException("Vibration");
      return;
    }
  }
}

bool Vibration::IsAllowPlatform(Engine::RuntimePlatform platform) {
  return platform == Engine::RuntimePlatform::Android;
}

void Vibration::CallNative(const std::string& nameMethod, const std::vector<Engine::Sdk::JavaValue>& args) {
  if (!IsAllowPlatform(Engine::Application::Platform())) return;
  ReadSetting();
  VibrationState& s = S();
  if (s.valid_state != code_enabled) return;
  const std::string prefix = std::string("Vibration: ") + native_android_class_name + " class not found!\n";
  try {
    if (!s.classFound) {
      if (!Engine::Sdk::JavaBridge::HasClass(native_android_class_name)) {
        s.valid_state = code_invalid;
        return;
      }
      // Remembered so that later calls skip the class look-up.
      s.classFound = true;
    }
    if (!Engine::Sdk::JavaBridge::CallStatic(native_android_class_name, nameMethod, args))
      throw std::runtime_error("the call " + nameMethod + " of " + native_android_class_name + " failed");
  } catch (const std::exception& e) {
    Utils::LogException(e, prefix);
    s.valid_state = code_invalid;
  } catch (...) {
    Utils::LogUnknownException(prefix);
    s.valid_state = code_invalid;
  }
}

void Vibration::AddVibroEnabled(Engine::Delegate<void(bool)> listener) {
  S().vibroEnabled.push_back(std::move(listener));
}

void Vibration::RemoveVibroEnabled(const Engine::Delegate<void(bool)>& listener) {
  // Removes every equal entry, so a listener added twice goes in one call.
  std::erase(S().vibroEnabled, listener);
}

// Does not read the setting, so it gives code_unknown until something else has read or set it.
int Vibration::State() { return S().valid_state; }

}  // namespace ORBEX
