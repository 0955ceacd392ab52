#pragma once
// JavaBridge: the stand-in for the engine's bridge to the device's Java classes. Classes are
// found by name in a registry that starts with the maker's plug-ins and the locale class:
//   com.orbexplugins.review.AppReviewBridge        launch(listener): onComplete / onFailed
//   com.orbexplugins.appupdate.AppUpdateBridge     check(listener): onSkippedAppUpdate,
//                                                  onBeginLoadAppUpdate, onLoadProgressAppUpdated,
//                                                  onFailedAppUpdate
//   com.orbexplugins.nativevibration.Vibration     Vibrate(long), VibratePattern(long[]), Stop()
//   java/util/Locale                               US, getDefault(), getDisplayLanguage(locale)
// Only an Android runtime has the bridge; elsewhere every call fails with a logged error.
// Every static call is recorded (tests read Calls()); listeners are invoked on the bridge's
// device thread, never on the main thread, as a device's plug-ins do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/JavaClass.h"

namespace Engine::Sdk {

struct JavaCall {
  std::string className;
  std::string method;
  std::vector<JavaValue> args;
};

class JavaBridge {
 public:
  static bool IsAvailable();
  static bool HasClass(const std::string& className);
  static void RegisterClass(const std::string& className, std::shared_ptr<JavaClass> javaClass);

  static bool CallStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args,
                         JavaValue& result);
  static bool CallStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args);
  static bool GetStatic(const std::string& className, const std::string& field, JavaValue& out);
  static bool Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
                   const std::vector<JavaValue>& args, JavaValue& result);

  static std::vector<JavaCall> Calls();
  static std::vector<JavaCall> CallsTo(const std::string& className, const std::string& method);

  // For stand-in classes: runs the action on the device thread after a delay of game time.
  static void RunOnDeviceThread(float delaySeconds, std::function<void()> action);
  // Invokes a listener method, logging an exception it throws.
  static void InvokeListener(const std::shared_ptr<JavaProxy>& listener, const std::string& method,
                             const std::vector<JavaValue>& args = {});
};

}  // namespace Engine::Sdk
