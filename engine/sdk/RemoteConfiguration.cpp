/*
 * Answers keys from sets of text values: active first, then defaults, while fetched holds values
 * read but not yet in force. A fetch goes from the caller through the scheduler, for the latency,
 * to the worker, which reads a file or address, saves the result and makes it active; activating
 * alone goes to the worker directly. One mutex guards the sets, the failure switch and the
 * transport, and is released before file or network work and before completions run.
 */
#include "engine/sdk/RemoteConfiguration.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AtomicFile.h"
#include "engine/sdk/IoHttpTransport.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SdkWorker.h"

namespace Engine::Sdk {

namespace {

using Values = std::map<std::string, std::string>;
namespace fs = std::filesystem;

bool ParseValues(const std::string& text, Values& out, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which is no object either, so
  // both cases end in the one error below.
  const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    error = "the values are not a JSON object";
    return false;
  }
  out.clear();
  for (const auto& [key, value] : root.items()) {
    // A null is left out rather than stored, so the key falls back to its default.
    if (value.is_null()) continue;
    // A string is stored without quotes, anything else as compact JSON: the number 4 becomes the
    // text 4, and {"a":1} keeps its form. Bytes that are not UTF-8 are replaced, where dump would
    // otherwise throw.
    out[key] = value.is_string() ? value.get<std::string>()
                                 : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return true;
}

// Each value is written as a JSON string, so reading it back through ParseValues gives the same
// text.
std::string Serialise(const Values& values) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values) root[key] = value;
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Only a whole ".." component counts: "a/../b.json" is refused, "a..b.json" is allowed.
bool IsContainedRelativePath(const std::string& path) {
  const fs::path p(path);
  if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

struct RemoteConfigState : RuntimeSystem {
  std::mutex mutex;
  Values defaults, active;
  std::optional<Values> fetched;  // not yet activated
  bool failFetches = false;
  std::shared_ptr<HttpTransport> transport = std::make_shared<IoHttpTransport>(Runtime::Current());
  const std::string fetchedPath = RemoteConfiguration::FetchedValuesPath();
  SdkWorker worker;  // last: joined before the state its jobs use goes away

  // A fetch waiting for the main thread ends now, so the worker can be joined.
  ~RemoteConfigState() override { transport->Shutdown(); }
  // Values kept from an earlier session start as fetched, not active: they answer no key until
  // ActivateAsync runs. An absent or unreadable file leaves fetched empty.
  RemoteConfigState() : failFetches(SdkSettings::Current().remoteConfig.failFetches) {
    AtomicFile::RemoveStaleTemporaries(fetchedPath);
    std::string text, error;
    if (!fs::exists(fetchedPath) || !AtomicFile::Read(fetchedPath, text)) return;
    Values values;
    if (ParseValues(text, values, error)) fetched = std::move(values);
    else Log::Warning(fmt::format("Remote config: the kept values are unreadable ({}); ignored", error));
  }

  // Worker thread. Returns the values of the configured source.
  bool ReadSource(const RemoteConfigSettings& settings, const std::vector<std::string>& files, Values& out,
                  std::string& error) {
    std::string text;
    if (!settings.url.empty()) {
      std::shared_ptr<HttpTransport> http;
      {
        // Held only to copy the pointer: the request may take long, and the copy keeps this
        // transport alive if SetTransport replaces it meanwhile.
        std::lock_guard lock(mutex);
        http = transport;
      }
      if (!http->Get(settings.url, 10.0f, text, error)) return false;
    } else {
      bool found = false;
      // The first file that can be read wins; if its text is malformed the fetch fails, and the
      // next file is not tried.
      for (const auto& file : files)
        if (fs::exists(file) && AtomicFile::Read(file, text)) {
          found = true;
          break;
        }
      if (!found) {
        error = "no values file \"" + settings.file + "\" in the profile or data folder";
        return false;
      }
    }
    return ParseValues(text, out, error);
  }
};

RemoteConfigState& State() { return Runtime::Current().GetSystem<RemoteConfigState>(); }

// Keeps an exception thrown by the caller's code from travelling on into the worker.
void Complete(const RemoteConfiguration::Completion& completion, bool activated) {
  if (!completion) return;
  try {
    completion(activated);
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::UnknownException("a remote configuration completion");
  }
}

}  // namespace

std::string RemoteConfiguration::FetchedValuesPath() {
  return (fs::path(Application::ProfilePath()) / "remote-config.fetched.json").string();
}

void RemoteConfiguration::SetDefaults(const std::map<std::string, std::string>& defaults) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.defaults = defaults;
}

void RemoteConfiguration::ActivateAsync(Completion completion) {
  auto& state = State();
  state.worker.Post([&state, completion = std::move(completion)] {
    bool activated = false;
    {
      std::lock_guard lock(state.mutex);
      if (state.fetched) {
        state.active = std::move(*state.fetched);
        state.fetched.reset();
        activated = true;
      }
    }
    // Outside the lock, because a completion may call GetValue, which takes the same non-recursive
    // mutex.
    Complete(completion, activated);
  });
}

void RemoteConfiguration::FetchAndActivateAsync(Completion completion) {
  auto& state = State();
  // Copied, so the later job uses the settings as they were at the call.
  const RemoteConfigSettings settings = SdkSettings::Current().remoteConfig;
  std::vector<std::string> files;
  // A bad file path or address logs an error but still goes on to the schedule, so the completion
  // gets its false on the worker thread like any other failure.
  if (settings.url.empty()) {
    if (!IsContainedRelativePath(settings.file)) {
      Log::Error(fmt::format("Remote config: the values file \"{}\" must be a relative path inside the profile "
                             "or data folder",
                             settings.file));
    } else {
      files = {(fs::path(Application::ProfilePath()) / settings.file).string(),
               (fs::path(Application::DataPath()) / settings.file).string()};
    }
  } else if (!IsHttpUrl(settings.url)) {
    Log::Error("Remote config: the values address is not an http(s) address");
  }
  SdkScheduler::Current().Schedule(settings.fetchLatency, [&state, settings, files,
                                                           completion = std::move(completion)] {
    state.worker.Post([&state, settings, files, completion] {
      bool fail;
      {
        std::lock_guard lock(state.mutex);
        fail = state.failFetches;
      }
      Values values;
      std::string error = "fetch failure switched on";
      const bool ok = !fail && (!settings.url.empty() ? IsHttpUrl(settings.url) : !files.empty()) &&
                      state.ReadSource(settings, files, values, error);
      if (!ok) {
        Log::Warning(fmt::format("Remote config: fetch failed: {}", error));
        Complete(completion, false);
        return;
      }
      // A failed save costs only the next session; this one still activates the values.
      if (!AtomicFile::Write(state.fetchedPath, Serialise(values)))
        Log::Warning("Remote config: the fetched values could not be kept for the next session");
      {
        std::lock_guard lock(state.mutex);
        state.active = std::move(values);
        // Drops values still waiting from an earlier session, so a later ActivateAsync cannot put
        // them over these newer ones.
        state.fetched.reset();
      }
      Complete(completion, true);
    });
  });
}

RemoteConfigValue RemoteConfiguration::GetValue(const std::string& key) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (auto it = state.active.find(key); it != state.active.end()) return {it->second, RemoteConfigSource::Remote};
  if (auto it = state.defaults.find(key); it != state.defaults.end()) return {it->second, RemoteConfigSource::Default};
  return {};
}

std::vector<std::string> RemoteConfiguration::Keys() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // The set sorts the keys and merges those that both maps hold.
  std::set<std::string> keys;
  for (const auto& [key, value] : state.defaults) keys.insert(key);
  for (const auto& [key, value] : state.active) keys.insert(key);
  return {keys.begin(), keys.end()};
}

void RemoteConfiguration::SetFailFetches(bool fail) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.failFetches = fail;
}

void RemoteConfiguration::SetTransport(std::shared_ptr<HttpTransport> transport) {
  // A null is ignored because ReadSource calls through the pointer without a check.
  if (!transport) return;
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.transport = std::move(transport);
}

}  // namespace Engine::Sdk
