#pragma once
// The C++ stand-ins of the device classes that the bridge starts with (see JavaBridge.h).
// Their behaviour comes from SdkSettings::plugins.
#include <memory>

#include "engine/sdk/JavaClass.h"

namespace Engine::Sdk {

inline constexpr const char* kReviewBridgeClass = "com.orbexplugins.review.AppReviewBridge";
inline constexpr const char* kUpdateBridgeClass = "com.orbexplugins.appupdate.AppUpdateBridge";
inline constexpr const char* kVibrationClass = "com.orbexplugins.nativevibration.Vibration";
inline constexpr const char* kLocaleClass = "java/util/Locale";

std::shared_ptr<JavaClass> MakeReviewBridgeStandIn();
std::shared_ptr<JavaClass> MakeUpdateBridgeStandIn();
std::shared_ptr<JavaClass> MakeVibrationStandIn();
std::shared_ptr<JavaClass> MakeLocaleStandIn();

}  // namespace Engine::Sdk
