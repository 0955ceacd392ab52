/*
 * Runs a bundle load as a state machine stepped through MoveNext. The first step picks a local
 * read, a wait for the network or an attempt; a running request is watched until it ends or
 * stalls, and its outcome finishes the load, pauses for a retry or changes the server. The loader
 * keeps the settings, the attempts left and the receivers, the routine keeps the request and its
 * timers, and results go back through the loader's receivers. The choice of server is one flag
 * shared by all loaders. Version and attempts belong before the first step, which reads both.
 */
#include "audio/bundles/LoadAssetBundle.h"

#include <algorithm>
#include <cmath>

#include "audio/bundles/BundlesManager.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/HttpRequest.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/WaitAllowInternet.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX::AssetBundles {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

// A local static exists from its first use, so no order of static initialization can reach it too
// early.
bool& UsingAlternative() {
  static bool value = false;
  return value;
}

// Without this hook the switch to the alternative server would outlast a reset of the runtime
// within the same process.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { UsingAlternative() = false; });
  return true;
}();

void Log(const std::string& text) { ORBEXDebugExtensions::Log(ORBEXDebug::AssetBundles, text); }

void Report(const std::string& value) {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable, AnalyticsValue{value});
}

// The editor and the desktop players never wait out a failure: they have no store to update
// from and no mobile network to come back.
bool IsDesktopOrEditor() {
  const auto platform = Engine::Application::Platform();
  return Engine::Application::IsEditor() || platform == Engine::RuntimePlatform::WindowsPlayer ||
         platform == Engine::RuntimePlatform::OSXPlayer;
}

// A panel counts as shown until it starts closing.
bool IsShown(const Engine::Ref<WarningPanel>& panel) { return panel && !panel->IsDisposed(); }

// Forgets the reference even when the panel is already closing, so it is not hidden twice and the
// next wait opens a new one.
void HideAndForget(Engine::Ref<WarningPanel>& panel) {
  if (IsShown(panel)) panel->HideMessage();
  panel.Reset();
}

// Above the fade, so it reads during a transition's dark screen.
WarningPanel* ShowNetworkWait() {
  return WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
}

}  // namespace

// The load routine, one step per frame.
class LoadAssetBundle::Routine : public IEnumerator {
 public:
  // Shares ownership, so the loader lives at least as long as its routine.
  explicit Routine(std::shared_ptr<LoadAssetBundle> owner) : _owner(std::move(owner)) {}

  // True asks for another step and false ends the routine; a handler that goes on has set the
  // stage for the next step.
  bool MoveNext() override {
    _current = {};
    auto& o = *_owner;
    switch (_stage) {
      case Stage::Start: return Start(o);
      case Stage::Local: {
        std::string error;
        auto bundle = Engine::AssetBundle::ReadFile(o._identifier, Engine::BundleCache::FileName(o._identifier), error);
        // A file gets one try: on failure the receivers hear null, with no retry, since repeating
        // a local read needs no network to come back.
        if (!bundle) ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles, "Local load failed: " + error);
        o._progress = 1;
        o.OnLoadDoneReturn(bundle);
        return false;
      }
      case Stage::WaitNetwork:
        // Checked before the wait is stepped, so a load finished from elsewhere starts no request.
        if (o.isDone()) return false;
        if (_network && _network->MoveNext()) return true;
        _network.reset();
        Report("Started");
        return Attempt(o);
      case Stage::Running: return Watch(o);
      case Stage::Pause:
        if (Engine::Time::RealtimeSinceStartup() < _resumeAt) return true;
        return Attempt(o);
      case Stage::Idle: return true;  // the update dialog is the way on
    }
    return false;
  }
  YieldValue Current() const override { return _current; }
  // A routine dropped in the middle of a download takes its request with it.
  ~Routine() override {
    if (_request && !_request->IsDone()) _request->Abort();
  }

 private:
  enum class Stage { Start, Local, WaitNetwork, Running, Pause, Idle };

  bool Start(LoadAssetBundle& o) {
    // A zero hash means that no version was chosen. SetVersion(7) gives {0, 0, 0, 7} and is kept;
    // SetVersion(0) gives all zeros and is replaced by the global version here.
    if (o._bundle_hash.IsZero()) o.SetGlobalVersion();
    if (!o.IsValidURL()) {
      Log("Start Local load: " + o._identifier);
      _stage = Stage::Local;
      return true;
    }
    // Reset() leaves the attempts and the last error alone, so a reused loader gets its full
    // allowance back here.
    o._attempts_left = o._allowed_attempts;
    o._last_error.clear();
    // Remembered from the start of the load; it decides in Watch whether a lost network may raise
    // the waiting panel.
    o._cached_version = o.IsCached();
    _alternative = AlternativeURL(o._identifier);
    Log("Start Load: " + o._identifier + " Cached: " + (o._cached_version ? "True" : "False"));
    if (o._cached_version) return Attempt(o);
    Log("Is Cached: " + o._identifier + " Cached: False");
    if (o._allow_wait_connection) {
      // The callbacks hold the loader weakly and answer false once it is gone. The first is true
      // while waiting is allowed and the load is open, the second only for a load for the next
      // scene during a transition.
      std::weak_ptr<LoadAssetBundle> weak = _owner;
      _network = std::make_shared<WaitAllowInternet>(
          [weak] {
            auto self = weak.lock();
            return self && self->_allow_wait_connection && !self->isDone();
          },
          [weak] {
            auto self = weak.lock();
            return self && self->loadMode() == modeLoadForNextScene &&
                   SceneManagement::SceneLoaderBase::IsLoadingLevel();
          });
      _stage = Stage::WaitNetwork;
      return true;
    }
    // With waiting switched off, a missing network ends the load at once with null, and no attempt
    // is spent.
    if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) {
      Log("Skip Load: " + o._identifier + " Not Reachable network");
      o.BreakLoad(nullptr);
      return false;
    }
    Report("Started");
    return Attempt(o);
  }

  // One request; a cached version is read from the cache without any network access.
  bool Attempt(LoadAssetBundle& o) {
    if (o.isDone()) return false;
    // Asked again on every attempt, because another loader may have stored the same version during
    // a pause or wait.
    if (o.IsCached()) {
      std::string bytes, error;
      const std::string name = Engine::BundleCache::FileName(o._identifier);
      if (Engine::BundleCache::TryRead(o._identifier, o._bundle_hash, bytes))
        if (auto bundle = Engine::AssetBundle::Read(std::move(bytes), name, error)) {
          Log("Complete: " + o._identifier + " Cached: True");
          o._progress = 1;
          o.BreakLoad(bundle);
          return false;
        }
      // A cached copy that no longer reads is dropped and fetched again.
      ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles, "Cached bundle dropped: " + error);
      Engine::BundleCache::ClearAllCachedVersions(o._identifier);
    }
    Engine::HttpRequestDef definition;
    // Only the request's address changes. The cache key stays the main identifier, so a copy
    // fetched from the alternative root is found again under the same name.
    definition.url = UsingAlternative() && !_alternative.empty() ? _alternative : o._identifier;
    definition.timeoutSeconds = static_cast<float>(ORBEXSettings::settings().asset_bundle_request_timeout);
    definition.maxResponseBytes = Engine::AssetBundle::maxArchiveBytes;
    _request = Engine::HttpRequest::Send(std::move(definition));
    // The stall watch starts afresh for each request; a negative abort time means that no deadline
    // is running.
    _lastBytes = 0;
    _abortTime = -1;
    _aborted = false;
    _stage = Stage::Running;
    return true;
  }

  bool Watch(LoadAssetBundle& o) {
    if (o.isDone()) return false;
    if (!_request->IsDone()) {
      const std::uint64_t bytes = _request->DownloadedBytes();
      const double now = Engine::Time::UnscaledTime();
      // The deadline is set at the first poll without new bytes and dropped when the count
      // changes. With a time-out of 20, a download that stops at 100 s gets 100 + 20 + 5 = 125 s
      // as its limit. The count starts at 0, so waiting for the first byte is covered as well.
      if (bytes == _lastBytes) {
        if (_abortTime < 0) {
          _abortTime = now + ORBEXSettings::settings().asset_bundle_request_timeout + stallGraceSeconds;
        } else if (now >= _abortTime) {
          // Set before Outcome, which tests it first and counts a time-out without looking at the
          // aborted request's status.
          _aborted = true;
          _request->Abort();
          return Outcome(o);
        }
      } else {
        _abortTime = -1;
        _lastBytes = bytes;
      }
      // A total of 0 means the size is not known, so an earlier length is kept.
      if (_request->TotalBytes() > 0) o._content_length = static_cast<std::int64_t>(_request->TotalBytes());
      o._progress = _request->DownloadProgress();
      if (!o._cached_version) o.HandleNotReachableMessage();
      return true;
    }
    return Outcome(o);
  }

  bool Outcome(LoadAssetBundle& o) {
    // Taken out of the member so that Attempt can store a new request, while this local keeps the
    // old one, and the `url` reference into it, alive to the end.
    auto request = std::move(_request);
    if (_aborted) return Counted(o, "Timeout");
    const std::string& url = request->Definition().url;
    const long code = request->StatusCode();
    // A 404 is final: it spends no attempt and does not change the server. With the dialogue off,
    // or on desktop, receivers hear null; otherwise the routine idles and the load stays open.
    if (code == 404) {
      if (!o._allow_update_app_dialogue || IsDesktopOrEditor()) {
        o.BreakLoad(nullptr);
        return false;
      }
      ServiceMessage::Hide();
      Report("Not found " + url);
      WarningPanel::ShowUpdateApplication();
      _stage = Stage::Idle;
      return true;
    }
    const auto total = request->TotalBytes();
    if (total > 0) o._content_length = static_cast<std::int64_t>(total);
    // For example, status 200 with 600 of 1000 bytes is a failure here, before the archive is
    // read. An unknown total skips the test.
    if (code == 200 && total > 0 && request->DownloadedBytes() < total) {
      // Counted and paused like any failure: a connection that keeps dropping must not turn
      // into a tight loop of requests.
      Report("Not fully downloaded");
      Log("Bundle was loaded not fully: " + url + ":" + std::to_string(request->DownloadedBytes()) + "/" +
          std::to_string(total));
      o.ClearAllCachedVersions();
      return Counted(o, "Not fully downloaded");
    }
    if (request->Succeeded()) {
      Log("Complete: " + url + " Cached: False");
      std::string error;
      // Applies only to hashes set with `namesContent`; a version hash such as {0, 0, 0, 7} is no
      // digest and could not match. It stands before the read and the store, so mismatching bytes
      // reach neither.
      if (o._hashNamesContent && Engine::Hash128::Md5(request->Text()) != o._bundle_hash)
        return Counted(o, "Hash mismatch|Code:" + std::to_string(code));
      auto bundle = Engine::AssetBundle::Read(request->Text(), Engine::BundleCache::FileName(o._identifier), error);
      if (!bundle) {
        ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles, error);
        return Counted(o, "Bundle is Null|Code:" + std::to_string(code));
      }
      Report("Done");
      // Stored only after the archive has been read, so bytes that do not parse stay out of the
      // cache. Older versions go after the new one is handed to the cache.
      Engine::BundleCache::Store(o._identifier, o._bundle_hash, request->Text());
      Engine::BundleCache::ClearOtherCachedVersions(o._identifier, o._bundle_hash);
      o._progress = 1;
      o.BreakLoad(bundle);
      return false;
    }
    // The first such failure changes the server and tries again at once, without a pause or a
    // spent attempt. Once the shared flag is on, failures are counted instead, which keeps this
    // from looping. Time-outs, 404s, short downloads and bad archives have returned above.
    if (!_alternative.empty() && !UsingAlternative()) {
      o.UseAlternativeServer();
      return Attempt(o);
    }
    return Counted(o, request->Error() + "|Code:" + std::to_string(code));
  }

  // Where waiting is allowed on a phone, a failure costs one attempt: 3 allowed go 3, 2, 1, 0 and
  // the fourth failure ends the load. On desktop, or without waiting, it costs two: the first
  // failure leaves 1, and the second ends the load. With 0 allowed, the first failure is the last.
  bool Counted(LoadAssetBundle& o, const std::string& error) {
    if (o.IsBreakOnError(error)) return false;
    if (!o._allow_wait_connection || IsDesktopOrEditor())
      if (o.IsBreakOnError(o._last_error)) return false;
    _resumeAt = Engine::Time::RealtimeSinceStartup() +
                (Engine::Application::IsEditor() ? editorRetryPauseSeconds : retryPauseSeconds);
    _stage = Stage::Pause;
    return true;
  }

  std::shared_ptr<LoadAssetBundle> _owner;
  Stage _stage = Stage::Start;
  YieldValue _current;
  std::shared_ptr<WaitAllowInternet> _network;
  std::shared_ptr<Engine::HttpRequest> _request;
  std::string _alternative;
  std::uint64_t _lastBytes = 0;
  double _abortTime = -1;
  bool _aborted = false;
  double _resumeAt = 0;
};

LoadAssetBundle::LoadAssetBundle(std::string url) : LoadableObject(std::move(url)) {}
LoadAssetBundle::~LoadAssetBundle() = default;

int LoadAssetBundle::OnComplete(DoneHandler callback) {
  // Tokens count up from 1 and are not reused, so an old token cannot remove a later receiver.
  const int token = _nextToken++;
  _onLoadDone.emplace_back(token, std::move(callback));
  return token;
}

void LoadAssetBundle::Unsubscribe(int token) {
  std::erase_if(_onLoadDone, [token](const auto& entry) { return entry.first == token; });
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(ORBEXSettings::settings().global_assets_version());
}
LoadAssetBundle& LoadAssetBundle::SetVersion(std::uint32_t version) { return SetHash({0, 0, 0, version}); }
// Replaces the content flag along with the hash, so a later SetVersion also switches off the MD5
// check.
LoadAssetBundle& LoadAssetBundle::SetHash(const Engine::Hash128& hash, bool namesContent) {
  _bundle_hash = hash;
  _hashNamesContent = namesContent;
  return *this;
}
LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
  _allow_wait_connection = wait;
  return *this;
}
LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
  _allow_update_app_dialogue = allow;
  return *this;
}
LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
  _allowed_attempts = attempts;
  _attempts_left = attempts;
  return *this;
}

void LoadAssetBundle::ClearAllCachedVersions() const { Engine::BundleCache::ClearAllCachedVersions(_identifier); }

// Hash, attempts and receivers carry over to the new address; only the state of the load is
// cleared.
void LoadAssetBundle::SetURL(std::string url) {
  _identifier = std::move(url);
  Reset();
}

void LoadAssetBundle::Reset() {
  _isDone = false;
  _loadPrepared = false;
  _progress = 0;
}

float LoadAssetBundle::progress() const { return _isDone ? 1.0f : _progress; }

bool LoadAssetBundle::IsCached() const { return Engine::BundleCache::IsCached(_identifier, _bundle_hash); }

// The routine stops at its next step without ending the load: the panel goes now, or it
// would stay above the fade with nothing left to take it down.
void LoadAssetBundle::Dispose() {
  // Clearing the receivers means that a result arriving late reaches none of them.
  LoadableObject::Dispose();
  _onLoadDone.clear();
  HideAndForget(_network_panel);
}

bool LoadAssetBundle::isUsingAlternativeServer() { return UsingAlternative(); }

std::string LoadAssetBundle::AlternativeURL(const std::string& url) {
  const auto* settings = BundlesManager::settings();
  if (!settings || settings->global_bundle_storage_alernativePath.empty()) return {};
  const std::string& root = ORBEXSettings::settings().global_bundle_storage_path;
  // rfind from position 0 tests for a prefix. With root "R/" and alternative "A/", "R/x.locale"
  // becomes "A/x.locale", and an address outside the root gives an empty string.
  if (root.empty() || url.rfind(root, 0) != 0) return {};
  return settings->global_bundle_storage_alernativePath + url.substr(root.size());
}

EnumeratorPtr LoadAssetBundle::GetInstruction() {
  // The loader must be owned by a shared_ptr; shared_from_this throws otherwise.
  return std::make_shared<Routine>(std::static_pointer_cast<LoadAssetBundle>(shared_from_this()));
}

void LoadAssetBundle::OnLoadDoneReturn(Engine::AssetBundlePtr bundle) {
  if (_onLoadDone.empty()) {
    ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles,
                                "Load '" + (bundle ? bundle->Name() : _identifier) +
                                    "' bundle has no receiver for OnComplete callback. Is left in memory permanently. "
                                    "It is strongly recommended to manage the downloaded AssetBundles for free "
                                    "resources.");
    return;
  }
  // A receiver may subscribe or unsubscribe others: call a copy.
  const auto receivers = _onLoadDone;
  for (const auto& [token, receiver] : receivers) {
    // Each receiver has its own guard, so one that throws does not keep the result from the
    // others.
    try {
      receiver(bundle);
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::AssetBundles, "OnLoadDone receiver of " + _identifier, e);
    } catch (...) {
      ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles, "OnLoadDone receiver of " + _identifier + " threw");
    }
  }
}

void LoadAssetBundle::CallLoadDoneEvent(const Engine::AssetBundlePtr& bundle) {
  // The test for an empty list avoids the error that OnLoadDoneReturn logs when nobody is
  // listening.
  if (!_onLoadDone.empty()) OnLoadDoneReturn(bundle);
  _onLoadDone.clear();
}

// The messages go first, so a receiver that opens its own does not have it hidden by this load.
void LoadAssetBundle::BreakLoad(Engine::AssetBundlePtr bundle) {
  ServiceMessage::Hide();
  HideAndForget(_network_panel);
  OnLoadDoneReturn(std::move(bundle));
}

// After a counted error the server, not the network, is in doubt: the panel is left as it
// stands until the load ends.
void LoadAssetBundle::HandleNotReachableMessage() {
  if (!_last_error.empty()) return;
  const bool unreachable = Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable;
  const bool inTransition = SceneManagement::SceneLoaderBase::IsLoadingLevel();
  // The panel is up only while both conditions hold: either the end of the transition or a
  // returning network takes it down on the next watched frame.
  if (IsShown(_network_panel)) {
    if (!inTransition || !unreachable) HideAndForget(_network_panel);
  } else if (inTransition && unreachable) {
    _network_panel = ShowNetworkWait();
  }
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) {
  if (!isShow) {
    // Repeated calls are harmless: a panel on screen is not opened again, and one that has begun
    // to close is replaced.
    HideAndForget(_server_panel);
  } else if (!IsShown(_server_panel)) {
    _server_panel = ShowNetworkWait();
  }
}

// Takes a copy because Counted passes `_last_error` itself, which is assigned below. An error
// equal to the last one is logged but not reported again, so a run of the same failure gives one
// analytics entry.
bool LoadAssetBundle::IsBreakOnError(std::string error) {
  if (error.empty()) error = "Skip on lost connection";
  ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles, "Load error: " + error + ". URL: " + _identifier);
  if (error != _last_error) Report(error);
  // Tested before the decrement, so the count does not go below 0 and the allowance is the number
  // of failures survived.
  if (_attempts_left <= 0) {
    _last_error = error;
    BreakLoad(nullptr);
    return true;
  }
  --_attempts_left;
  Log("Attempts left:" + std::to_string(_attempts_left));
  _last_error = error;
  return false;
}

void LoadAssetBundle::UseAlternativeServer() {
  // Affects every loader from its next request on; requests already running stay on the address
  // they began with.
  UsingAlternative() = true;
  const auto* settings = BundlesManager::settings();
  ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles,
                              "Change server from: " + ORBEXSettings::settings().global_bundle_storage_path +
                                  " to: " + (settings ? settings->global_bundle_storage_alernativePath : ""));
  Report("Change server");
}

}  // namespace ORBEX::AssetBundles
