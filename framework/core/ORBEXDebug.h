#pragma once
// Log channels of the framework. Every message starts with "ORBEX " + channel + " ► ".
// Information is written only while the channel is on; warnings, errors and exceptions
// always. A channel's state is one byte: 0 = its default, 1 = on, 2 = off. Defaults: the
// Audio and SceneLoader channels follow the project settings' audio_controller_debug and
// scene_loader_debug; Analytics is off; the others are on in a development build.
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"

namespace ORBEX::Utility {

enum class ORBEXDebug {
  Game = 0,
  ADS = 1,
  Audio = 2,
  Analytics = 3,
  AssetBundles = 4,
  SceneLoader = 6,
  Localization = 7
};
const char* ORBEXDebugName(ORBEXDebug channel);

class ORBEXDebugExtensions {
 public:
  static void Log(ORBEXDebug type, const std::string& message);
  template <typename T>
  static void Log(ORBEXDebug type, const T& target, const std::string& message) {
    if (IsEnabled(type)) Engine::Log::Info(GetTag(type) + Engine::ShortTypeName(typeid(target)) + message);
  }
  static void Warning(ORBEXDebug type, const std::string& message);
  static void Error(ORBEXDebug type, const std::string& message);
  static void Exception(ORBEXDebug type, const std::string& message, const std::exception& e);
  // Inside a catch (...) block: the same entry for a thrown value that is no std::exception.
  static void UnknownException(ORBEXDebug type, const std::string& message);
  static bool IsEnabled(ORBEXDebug type);
  static void SetEnabled(ORBEXDebug type, bool debugLogMode);
  static unsigned char State(ORBEXDebug type);
  static std::string GetTag(ORBEXDebug type);
  static std::string GetColoredTag(const std::string& tag, const std::string& color);
  // The hidden-menu toggle "Debug ORBEX": on sets every channel on; off returns every
  // channel to its default.
  static void ToggleAll(bool on);
};

}  // namespace ORBEX::Utility
