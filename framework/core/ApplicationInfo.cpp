/*
 * Holds the store record in use and the one refresh that may be running, both as shared state that
 * a runtime reset clears. Reading falls back from the cached file to the built-in resource. A
 * refresh goes through an ApplicationInfoLoader, whose last step for this class is
 * OnCurrentInfoUpdated: it replaces the record, stamps the time, writes the cache and frees the
 * slot for the next refresh.
 */
#include "framework/core/ApplicationInfo.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/SystemLanguage.h"
#include "engine/scene/AtomicFile.h"
#include "engine/scene/Resources.h"
#include "framework/core/ApplicationInfoLoader.h"
#include "framework/core/CatchedException.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/Utils.h"

namespace ORBEX::AppStore {
namespace {

std::shared_ptr<ApplicationInfo>& Current() {
  static std::shared_ptr<ApplicationInfo> current;
  return current;
}

// Set from the start of a refresh until its completion; while it is set, further requests join it.
std::shared_ptr<ApplicationInfoLoader>& Running() {
  static std::shared_ptr<ApplicationInfoLoader> loader;
  return loader;
}

constexpr int kRefreshDays = 2;

// A fresh run reads the record again.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] {
    Current().reset();
    Running().reset();
  });
  return true;
}();

// Leaves out untouched when the member is missing or no string, which is how defaults survive.
void ReadText(const nlohmann::json& root, const char* member, std::string& out) {
  if (const auto it = root.find(member); it != root.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

ApplicationInfo ApplicationInfo::Parse(const std::string& json) {
  const nlohmann::json root = nlohmann::json::parse(json);
  if (!root.is_object()) throw std::runtime_error("the store record is no JSON object");
  ApplicationInfo info;
  ReadText(root, "artworkUrl100", info.artworkUrl100);
  ReadText(root, "trackName", info.trackName);
  ReadText(root, "description", info.description);
  // Handles text ids, as ToJson writes them into the cache. The number form further down turns 123
  // into "123", so both sources end up alike.
  ReadText(root, "trackId", info.trackId);
  ReadText(root, "artistId", info.artistId);
  ReadText(root, "version", info.version);
  ReadText(root, "bundleId", info.bundleId);
  // The lookup service gives the id as a number.
  if (const auto it = root.find("trackId"); it != root.end() && it->is_number_integer())
    info.trackId = std::to_string(it->get<long long>());
  if (const auto it = root.find("ipadScreenshotUrls"); it != root.end() && it->is_array())
    for (const auto& url : *it)
      if (url.is_string()) info.ipadScreenshotUrls.push_back(url.get<std::string>());
  if (const auto it = root.find("updateDisabled"); it != root.end() && it->is_boolean())
    info.updateDisabled = it->get<bool>();
  return info;
}

// Uses the member names that Parse looks for, so a cached record reads back the same. A new field
// has to be added in both places.
std::string ApplicationInfo::ToJson() const {
  return nlohmann::json{{"artworkUrl100", artworkUrl100},
                        {"ipadScreenshotUrls", ipadScreenshotUrls},
                        {"trackName", trackName},
                        {"description", description},
                        {"trackId", trackId},
                        {"artistId", artistId},
                        {"version", version},
                        {"bundleId", bundleId},
                        {"updateDisabled", updateDisabled}}
      .dump();
}

std::string ApplicationInfo::CachePath() {
  return Engine::Application::TemporaryCachePath() + "/" + fileName + ".json";
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrent() {
  if (Current()) return Current();
  const std::string path = CachePath();
  // With an error code, exists reports a failed check as false instead of throwing, and the
  // built-in record is used.
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    try {
      std::string text;
      if (!Engine::AtomicFile::Read(path, text)) throw std::runtime_error("cannot read " + path);
      // Parse throws before the assignment, so a damaged cache leaves no record set and control
      // goes on to the built-in one.
      Current() = std::make_shared<ApplicationInfo>(Parse(text));
      return Current();
    } catch (...) {
      CatchedException::LogCurrent("Read AppStore Info from Cache");
    }
  }
  // This may be null, in which case nothing is remembered and the next call searches again.
  Current() = GetCurrentFromResources(Engine::Application::Platform());
  return Current();
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Engine::RuntimePlatform platform) {
  const char* resource = platform == Engine::RuntimePlatform::Android        ? "AndroidAppStoreInfo"
                         : platform == Engine::RuntimePlatform::IPhonePlayer ? "iOSAppStoreInfo"
                                                                             : nullptr;
  // Other platforms return here without touching the record in use.
  if (!resource) return nullptr;
  const auto asset = Engine::Resources::Load<Engine::TextAsset>(resource);
  if (!asset || asset->Text().empty()) return nullptr;
  try {
    Current() = std::make_shared<ApplicationInfo>(Parse(asset->Text()));
    return Current();
  } catch (...) {
    CatchedException::LogCurrent("Read AppStore Info from Resources");
    return nullptr;
  }
}

// The age check counts only when no refresh is running and force is off. A forced call also joins
// a running refresh rather than starting a second one.
std::shared_ptr<Engine::HttpRequest> ApplicationInfo::UpdateCurrent(Handler result, bool force) {
  if (!force && !Running() && !Utils::HasTimePassed(updateTimeStampPref, kRefreshDays)) {
    if (result) result(GetCurrent());
    return nullptr;
  }
  if (Running()) {
    Running()->AddHandler(std::move(result));
    return Running()->Operation();
  }
  const auto platform = Engine::Application::Platform();
  auto loader = std::make_shared<ApplicationInfoLoader>(platform, std::move(result));
  // Handlers run in the order they were added: the caller's own first, then this one, then those
  // that join later.
  loader->AddHandler(&ApplicationInfo::OnCurrentInfoUpdated);
  // The Android parser fills this same record, and the page search does not set the bundle id, so
  // it must be put in beforehand.
  loader->info.bundleId = Engine::Application::Identifier();
  // Stored before the request starts, so that the reset on completion comes after it.
  Running() = loader;
  const std::string& bundle = loader->info.bundleId;
  // Every platform but Android asks the iOS lookup. English gives the code "en" for Android and
  // "us" for iOS.
  return loader->LoadAppInfo(platform == Engine::RuntimePlatform::Android
                                 ? ApplicationInfoLoader::GetAndroidAppInfoURL(bundle, Engine::SystemLanguage::English)
                                 : ApplicationInfoLoader::GetiOSAppInfoURL(bundle, Engine::SystemLanguage::English));
}

void ApplicationInfo::OnCurrentInfoUpdated(std::shared_ptr<ApplicationInfo> info) {
  if (info) {
    Current() = info;
    // In the editor the new record is used, but neither the time stamp nor the cache file is
    // written.
    if (!Utility::EditorBridge::isEditor()) {
      Utils::SetCurrentTimeToPref(updateTimeStampPref);
      try {
        const std::string path = CachePath();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The record is already in use here, so a failed write is logged and does not undo the
        // refresh.
        if (!Engine::AtomicFile::Write(path, info->ToJson())) throw std::runtime_error("cannot write " + path);
      } catch (...) {
        CatchedException::LogCurrent("Save Curren Application info to cache");
      }
    }
  }
  // Done after a failure too; otherwise later calls would join a finished loader instead of
  // starting a new request.
  Running().reset();
}

}  // namespace ORBEX::AppStore
