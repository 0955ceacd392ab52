/*
 * Decides which framework messages reach the engine log and puts the channel's tag before them.
 * Log asks IsEnabled, which looks at the channel's state byte first and at the settings or the
 * build type only when that byte is 0. SetEnabled and the hidden-menu toggle write these bytes,
 * and a runtime reset returns them to 0.
 */
#include "framework/core/ORBEXDebug.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "framework/core/CatchedException.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::Utility {
namespace {

// Indexed by the channel's enum value, which runs up to 7, so a new channel numbered 8 or more
// needs a larger array. The local static is created on first use, so it can be used while other
// files' statics are still being initialized.
std::array<unsigned char, 8>& States() {
  static std::array<unsigned char, 8> states{};
  return states;
}

// ToggleAll walks this list, and a channel missing from it would not react to the toggle. The
// values skip 5, so counting from 0 to 7 would not match the channels.
constexpr ORBEXDebug kAllChannels[] = {ORBEXDebug::Game,        ORBEXDebug::ADS,          ORBEXDebug::Audio,
                                       ORBEXDebug::Analytics,   ORBEXDebug::AssetBundles, ORBEXDebug::SceneLoader,
                                       ORBEXDebug::Localization};

const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { States() = {}; });
  return true;
}();

void AddDebugToggleToHiddenMenu(Engine::Transform* parent) {
  // Game stands for all channels because the toggle sets them alike. The test is on the explicit
  // state, so a Game channel that is on merely by default shows the toggle as off.
  HiddenMenuControls::AddToggle(parent, "Debug ORBEX", ORBEXDebugExtensions::State(ORBEXDebug::Game) == 1,
                                &ORBEXDebugExtensions::ToggleAll);
}

const bool extension = HiddenMenuExtensions::AddUtility("ORBEX.Utility.ORBEXDebugExtensions",
                                                        "AddDebugToggleToHiddenMenu", 100, &AddDebugToggleToHiddenMenu);

}  // namespace

const char* ORBEXDebugName(ORBEXDebug channel) {
  switch (channel) {
    case ORBEXDebug::Game: return "Game";
    case ORBEXDebug::ADS: return "ADS";
    case ORBEXDebug::Audio: return "Audio";
    case ORBEXDebug::Analytics: return "Analytics";
    case ORBEXDebug::AssetBundles: return "AssetBundles";
    case ORBEXDebug::SceneLoader: return "SceneLoader";
    case ORBEXDebug::Localization: return "Localization";
  }
  // Reached only with a value outside the enum, such as one made by a cast.
  return "Game";
}

unsigned char ORBEXDebugExtensions::State(ORBEXDebug type) { return States()[static_cast<std::size_t>(type)]; }

bool ORBEXDebugExtensions::IsEnabled(ORBEXDebug type) {
  unsigned char s = State(type);
  // An explicit choice wins over every default: 1 gives true and 2 gives false.
  if (s != 0) return s == 1;
  switch (type) {
    case ORBEXDebug::Audio: return ORBEXSettings::settings().audio_controller_debug;
    case ORBEXDebug::SceneLoader: return ORBEXSettings::settings().scene_loader_debug;
    case ORBEXDebug::Analytics: return false;
    default: return Engine::Application::IsDevelopmentBuild();
  }
}

void ORBEXDebugExtensions::SetEnabled(ORBEXDebug type, bool debugLogMode) {
  // Off is stored as 2, not 0, because 0 would bring back the default and leave a channel such as
  // Game on in a development build.
  States()[static_cast<std::size_t>(type)] = debugLogMode ? 1 : 2;
}

void ORBEXDebugExtensions::ToggleAll(bool on) {
  // Both directions overwrite what SetEnabled stored: a channel at 2 goes to 1 or 0.
  for (ORBEXDebug channel : kAllChannels) States()[static_cast<std::size_t>(channel)] = on ? 1 : 0;
}

std::string ORBEXDebugExtensions::GetTag(ORBEXDebug type) {
  return std::string("ORBEX ") + ORBEXDebugName(type) + " \u25BA ";
}

std::string ORBEXDebugExtensions::GetColoredTag(const std::string& tag, const std::string& color) {
  return "<color=#" + color + "><b>" + tag + " \u25BA </b></color>";
}

void ORBEXDebugExtensions::Log(ORBEXDebug type, const std::string& message) {
  // The test comes before the tag is built, but the caller has already composed message even when
  // the channel is off.
  if (IsEnabled(type)) Engine::Log::Info(GetTag(type) + message);
}
void ORBEXDebugExtensions::Warning(ORBEXDebug type, const std::string& message) {
  Engine::Log::Warning(GetTag(type) + message);
}
void ORBEXDebugExtensions::Error(ORBEXDebug type, const std::string& message) {
  Engine::Log::Error(GetTag(type) + message);
}
void ORBEXDebugExtensions::Exception(ORBEXDebug type, const std::string& message, const std::exception& e) {
  CatchedException::Log(GetTag(type) + message, e);
}
void ORBEXDebugExtensions::UnknownException(ORBEXDebug type, const std::string& message) {
  CatchedException::LogCurrent(GetTag(type) + message);
}

}  // namespace ORBEX::Utility
