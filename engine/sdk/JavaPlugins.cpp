/*
 * Implements the review, update, vibration and locale classes that the bridge registers by name. A
 * method returns true once its name and arguments are accepted; for the review and update classes
 * the outcome comes later, through listener calls scheduled on the device thread. Outcomes, delays
 * and sizes come from the plug-in settings. The scheduled actions capture the listener by shared
 * pointer, which keeps it alive until they have run.
 */
#include "engine/sdk/JavaPlugins.h"

#include <algorithm>

#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/SdkSettings.h"

namespace Engine::Sdk {

namespace {

// Accepts exactly one argument, and it must be a listener. A wrong count, another type and a null
// listener all give null, which callers treat as a method that does not match.
std::shared_ptr<JavaProxy> ListenerArgument(const std::vector<JavaValue>& args) {
  if (args.size() != 1) return nullptr;
  auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&args[0]);
  return proxy ? *proxy : nullptr;
}

class ReviewBridge : public JavaClass {
 public:
  bool CallStatic(const std::string& method, const std::vector<JavaValue>& args, JavaValue&) override {
    auto listener = ListenerArgument(args);
    if (method != "launch" || !listener) return false;
    const auto& settings = SdkSettings::Current().plugins;
    // Fixed at call time, so changing the setting during the latency does not alter this answer.
    const bool succeeds = settings.reviewSucceeds;
    JavaBridge::RunOnDeviceThread(settings.reviewLatency, [listener, succeeds] {
      JavaBridge::InvokeListener(listener, succeeds ? "onComplete" : "onFailed");
    });
    return true;
  }
};

class UpdateBridge : public JavaClass {
 public:
  bool CallStatic(const std::string& method, const std::vector<JavaValue>& args, JavaValue&) override {
    auto listener = ListenerArgument(args);
    if (method != "check" || !listener) return false;
    // A copy, so the whole schedule below is worked out from one set of values.
    const auto s = SdkSettings::Current().plugins;
    if (!s.updateAvailable) {
      JavaBridge::RunOnDeviceThread(0, [listener] { JavaBridge::InvokeListener(listener, "onSkippedAppUpdate"); });
      return true;
    }
    // At least 1, so a size of zero or less still gives a positive total to report.
    const std::int64_t total = std::max<std::int64_t>(1, s.updateBytes);
    JavaBridge::RunOnDeviceThread(0, [listener, total] {
      JavaBridge::InvokeListener(listener, "onBeginLoadAppUpdate", {JavaValue{total}});
    });
    if (s.updateDownloadFails) {
      // One step's share of the total: 1000 bytes in 2 steps gives 500. Progress and failure go
      // out in a single action, so no other device-thread action can come between them.
      const std::int64_t loaded = total / s.updateProgressSteps;
      JavaBridge::RunOnDeviceThread(s.updateStepSeconds, [listener, loaded] {
        JavaBridge::InvokeListener(listener, "onLoadProgressAppUpdated", {JavaValue{loaded}});
        JavaBridge::InvokeListener(listener, "onFailedAppUpdate");
      });
      return true;
    }
    for (int step = 1; step <= s.updateProgressSteps; ++step) {
      // Multiplying before dividing makes the last step report the full total: 1000 bytes in 3
      // steps gives 333, 666 and 1000, where dividing first would end at 999.
      const std::int64_t loaded = total * step / s.updateProgressSteps;
      JavaBridge::RunOnDeviceThread(s.updateStepSeconds * static_cast<float>(step), [listener, loaded] {
        JavaBridge::InvokeListener(listener, "onLoadProgressAppUpdated", {JavaValue{loaded}});
      });
    }
    // The downloaded update is installed on the next start; this session goes on.
    JavaBridge::RunOnDeviceThread(s.updateStepSeconds * static_cast<float>(s.updateProgressSteps + 1),
                                  [listener] { JavaBridge::InvokeListener(listener, "onSkippedAppUpdate"); });
    return true;
  }
};

// Only checks the arguments; the visible effect of a call is the entry the bridge records. Vibrate
// takes one 64-bit integer of zero or more, so 0 passes and -1 is refused. VibratePattern does not
// look at the values in its list, and an empty list passes.
class Vibration : public JavaClass {
 public:
  bool CallStatic(const std::string& method, const std::vector<JavaValue>& args, JavaValue&) override {
    if (method == "Vibrate")
      return args.size() == 1 && std::holds_alternative<std::int64_t>(args[0]) && std::get<std::int64_t>(args[0]) >= 0;
    if (method == "VibratePattern")
      return args.size() == 1 && std::holds_alternative<std::vector<std::int64_t>>(args[0]);
    if (method == "Stop") return args.empty();
    return false;
  }
};

// The default locale reads the device language from the settings at each call, so a later change
// shows up in a locale object already handed out. The optional argument is neither checked nor
// used.
class Locale : public JavaObject {
 public:
  explicit Locale(bool isDefault) : _isDefault(isDefault) {}
  bool Call(const std::string& method, const std::vector<JavaValue>& args, JavaValue& result) override {
    if (method != "getDisplayLanguage" || args.size() > 1) return false;
    // Names are given in English (the US locale as the argument, or this locale itself).
    result = _isDefault ? SdkSettings::Current().plugins.deviceLanguage : std::string("English");
    return true;
  }

 private:
  bool _isDefault;
};

class LocaleClass : public JavaClass {
 public:
  bool CallStatic(const std::string& method, const std::vector<JavaValue>& args, JavaValue& result) override {
    if (method != "getDefault" || !args.empty()) return false;
    // Stored as a JavaObject pointer, the type a caller takes out of the value to pass to
    // JavaBridge::Call.
    result = std::shared_ptr<JavaObject>(std::make_shared<Locale>(true));
    return true;
  }
  bool GetStatic(const std::string& field, JavaValue& out) override {
    if (field != "US") return false;
    out = std::shared_ptr<JavaObject>(std::make_shared<Locale>(false));
    return true;
  }
};

}  // namespace

// These functions build a new object per call, so each bridge registry owns its own set of
// classes.
std::shared_ptr<JavaClass> MakeReviewBridgeStandIn() { return std::make_shared<ReviewBridge>(); }
std::shared_ptr<JavaClass> MakeUpdateBridgeStandIn() { return std::make_shared<UpdateBridge>(); }
std::shared_ptr<JavaClass> MakeVibrationStandIn() { return std::make_shared<Vibration>(); }
std::shared_ptr<JavaClass> MakeLocaleStandIn() { return std::make_shared<LocaleClass>(); }

}  // namespace Engine::Sdk
