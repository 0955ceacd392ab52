/*
 * Serves the game's remote configuration from the SDK's RemoteConfiguration. A static initialiser
 * registers the backend, and Start() chains activation, a hop to the main thread and a fetch,
 * which ends in Finish(). The mutex covers the done flag and the waiting callbacks, which the
 * worker and the callers share. Reads do not wait for the fetch: they take what the SDK holds at
 * that moment and throw when a key has no value or its value does not convert.
 */
#include "framework/remote/ConfigService.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/sdk/RemoteConfiguration.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX::RemoteServices {
namespace {

using Engine::Sdk::RemoteConfiguration;
using Engine::Sdk::RemoteConfigValue;

const bool registered = Services::RemoteConfig::RegisterBackendType(Services::RemoteConfig::backend_type_name,
                                                                    [] { return ConfigService::Start(); });

// The Static source marks a key that has no configured value; throwing here keeps the SDK's
// placeholder from passing as a real setting.
RemoteConfigValue Value(const std::string& key) {
  RemoteConfigValue value = RemoteConfiguration::GetValue(key);
  if (value.Source() == Engine::Sdk::RemoteConfigSource::Static)
    throw std::out_of_range("The given key '" + key + "' was not present in the remote configuration.");
  return value;
}

[[noreturn]] void Unreadable(const std::string& key, const char* type) {
  throw std::invalid_argument("The remote value of '" + key + "' is not " + type + ".");
}

}  // namespace

std::shared_ptr<ConfigService> ConfigService::Start() {
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<ConfigService> service(new ConfigService());
  // The activation answers on the SDK's worker thread; the fetch is asked for from the main
  // thread, since the SDK's state (a runtime system) is only reached there.
  Engine::Runtime& runtime = Engine::Runtime::Current();
  // The captured pointer keeps the service alive until the answer arrives. The success flag is
  // ignored, so a failed activation still leads to the fetch.
  RemoteConfiguration::ActivateAsync([service, &runtime](bool) {
    runtime.PostToMainThread(
        [service] { RemoteConfiguration::FetchAndActivateAsync([service](bool) { service->Finish(); }); });
  });
  return service;
}

bool ConfigService::isDone() const {
  std::lock_guard lock(_mutex);
  return _done;
}

EnumeratorPtr ConfigService::GetEnumerator() {
  // Returns true, meaning wait another frame, until the service is done; the captured pointer
  // keeps it alive for as long as someone holds the enumerator.
  return std::make_shared<FunctionEnumerator>([self = shared_from_this()](YieldValue&) { return !self->isDone(); });
}

void ConfigService::AddOnUpdated(Callback callback) {
  if (!callback) return;
  {
    // The check and the push share one lock. Otherwise Finish() could empty the list in between,
    // and the callback would never run.
    std::lock_guard lock(_mutex);
    if (!_done) {
      _onUpdated.push_back(std::move(callback));
      return;
    }
  }
  // Runs outside the lock, so the callback may itself call isDone() or AddOnUpdated(); the mutex
  // is not recursive.
  callback();
}

void ConfigService::Finish() {
  // Queued before "done" can be seen, so whoever sees it done finds the callbacks queued.
  std::lock_guard lock(_mutex);
  _done = true;
  if (_onUpdated.empty()) return;
  NextFrameCall::Add([pending = std::move(_onUpdated)] {
    for (const Callback& callback : pending) callback();
  });
  // A moved-from vector has an unspecified content, so it is emptied explicitly.
  _onUpdated.clear();
}

std::string ConfigService::GetString(const std::string& key) { return Value(key).StringValue(); }

int ConfigService::GetInt(const std::string& key) {
  std::int64_t number = 0;
  if (!Value(key).TryGetLong(number)) Unreadable(key, "an integer");
  // Checked in 64 bits before the cast: 5,000,000,000 is above 2,147,483,647 and throws instead of
  // wrapping.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    Unreadable(key, "a 32-bit integer");
  return static_cast<int>(number);
}

bool ConfigService::GetBool(const std::string& key) {
  bool flag = false;
  if (!Value(key).TryGetBool(flag)) Unreadable(key, "a boolean");
  return flag;
}

Services::RemoteConfig::Dictionary ConfigService::GetDictionary(const std::string& key) {
  Services::RemoteConfig::Dictionary tree;
  std::string error;
  // Valid JSON is not enough: a list such as [1,2] parses but is refused, since callers look
  // values up by key.
  if (!Engine::Json::Parse(Value(key).StringValue(), tree, error) || !tree.is_object())
    Unreadable(key, "a JSON object");
  return tree;
}

}  // namespace ORBEX::RemoteServices
