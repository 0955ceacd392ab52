/*
 * Serves remote values through one backend per runtime, chosen on first use and then kept. Backend
 * modules put factories into a process-wide map by name, and GetService turns the matching one
 * into a service or falls back to InvalidService. The typed getters share one helper that trades
 * an exception for the caller's default. Registration has to come before the first GetService in a
 * runtime, because the choice is not made again.
 */
#include "framework/core/RemoteConfig.h"

#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::Services {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

struct BackendTypes {
  std::mutex mutex;
  std::map<std::string, RemoteConfig::Factory> factories;
};
// Built on the first call, so a module registering during static initialisation finds the map
// ready whatever the order of the translation units.
BackendTypes& Types() {
  static BackendTypes types;
  return types;
}

struct RemoteConfigState final : Engine::RuntimeSystem {
  std::shared_ptr<RemoteConfig::IService> service;
};

// Does not return null: a missing factory, a null result and a thrown exception are logged and end
// in InvalidService.
std::shared_ptr<RemoteConfig::IService> MakeBackend() {
  if (!Engine::Application::IsMobilePlatform()) return std::make_shared<RemoteConfig::InvalidService>();
  try {
    RemoteConfig::Factory factory;
    {
      // The factory is copied out under the lock and run after it is released; std::mutex is not
      // recursive, so a factory that registered a type itself would otherwise lock it twice.
      std::lock_guard lock(Types().mutex);
      const auto found = Types().factories.find(RemoteConfig::backend_type_name);
      if (found != Types().factories.end()) factory = found->second;
    }
    if (!factory) throw std::runtime_error(std::string("no type ") + RemoteConfig::backend_type_name);
    std::shared_ptr<RemoteConfig::IService> service = factory();
    if (!service) throw std::runtime_error(std::string(RemoteConfig::backend_type_name) + " is not a service");
    return service;
  } catch (const std::exception& e) {
    ORBEXDebugExtensions::Exception(ORBEXDebug::Game, "RemoteConfig", e);
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::Game, "RemoteConfig");
  }
  return std::make_shared<RemoteConfig::InvalidService>();
}

template <typename T, typename Read>
T ReadOrDefault(const T& defaultValue, bool throwOnNotFound, Read read) {
  try {
    // GetService is inside the try as well, and the bare rethrow below keeps the exception's
    // original type.
    return read(*RemoteConfig::GetService());
  } catch (...) {
    if (throwOnNotFound) throw;
    return defaultValue;
  }
}

// Being noreturn lets the getters below do without a return statement.
[[noreturn]] void NotFound(const std::string& key) {
  throw std::out_of_range("The given key '" + key + "' was not present in the remote configuration.");
}

}  // namespace

std::string RemoteConfig::InvalidService::GetString(const std::string& key) { NotFound(key); }
int RemoteConfig::InvalidService::GetInt(const std::string& key) { NotFound(key); }
bool RemoteConfig::InvalidService::GetBool(const std::string& key) { NotFound(key); }
RemoteConfig::Dictionary RemoteConfig::InvalidService::GetDictionary(const std::string& key) { NotFound(key); }

bool RemoteConfig::RegisterBackendType(const std::string& typeName, Factory factory) {
  std::lock_guard lock(Types().mutex);
  // A second registration under the same name replaces the first.
  Types().factories[typeName] = std::move(factory);
  return true;
}

std::shared_ptr<RemoteConfig::IService> RemoteConfig::GetService() {
  RemoteConfigState& state = Engine::Runtime::Current().GetSystem<RemoteConfigState>();
  if (!state.service) state.service = MakeBackend();
  return state.service;
}

bool RemoteConfig::IsUpdated() {
  const RemoteConfigState* state = Engine::Runtime::Current().FindSystem<RemoteConfigState>();
  return state && state->service && state->service->isDone();
}

// An empty callback is skipped when the service is done, and is handed on to AddOnUpdated when it
// is not.
void RemoteConfig::Update(Callback callback) {
  const std::shared_ptr<IService> service = GetService();
  if (!service->isDone()) {
    // The backend runs it at once itself when it finished meanwhile.
    service->AddOnUpdated(std::move(callback));
  } else if (callback) {
    callback();
  }
}

void RemoteConfig::UpdateWhileSceneLoading() { SceneManagement::SceneLoaderBase::AddLoadable(GetService()); }

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue, bool throwOnNotFound) {
  return ReadOrDefault(defaultValue, throwOnNotFound, [&](IService& s) { return s.GetString(key); });
}
int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
  return ReadOrDefault(defaultValue, throwOnNotFound, [&](IService& s) { return s.GetInt(key); });
}
bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
  return ReadOrDefault(defaultValue, throwOnNotFound, [&](IService& s) { return s.GetBool(key); });
}
RemoteConfig::Dictionary RemoteConfig::GetDictionary(const std::string& key, const Dictionary& defaultValue,
                                                     bool throwOnNotFound) {
  return ReadOrDefault(defaultValue, throwOnNotFound, [&](IService& s) { return s.GetDictionary(key); });
}

}  // namespace ORBEX::Services
