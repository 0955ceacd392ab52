#pragma once
// LoadAssetBundle: fetches one asset bundle as a loadable: from a file when the identifier is
// not a secure web address (the streaming-assets folder), else from the versioned download
// cache or over HTTPS into it. A download has a stall watch on unscaled time (the request
// time-out plus 5 s without a byte gives up), a bounded number of retries with a pause, a
// one-time switch of every later request to the alternative storage root, a wait for the
// network, and the update dialog for a 404 on a phone. While a download runs inside a scene
// transition and the network drops, a waiting panel says so; it goes when the network comes
// back, the transition ends, or the load is over or thrown away. Every archive is read as
// untrusted input; a hash that names the archive's content (one from the main manifest) must
// match it.
//
// Receivers of OnLoadDone hear the bundle, or null once every way to get it has failed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Hash128.h"
#include "engine/core/Ref.h"
#include "framework/core/LoadableObject.h"

namespace ORBEX {
class WarningPanel;
}

namespace ORBEX::AssetBundles {

class LoadAssetBundle : public LoadableObject {
 public:
  using DoneHandler = std::function<void(Engine::AssetBundlePtr)>;
  static constexpr const char* analyticsTable = "asset_bundle";
  static constexpr float stallGraceSeconds = 5.0f;
  static constexpr float retryPauseSeconds = 3.0f;
  static constexpr float editorRetryPauseSeconds = 0.5f;

  explicit LoadAssetBundle(std::string url);
  ~LoadAssetBundle() override;

  const std::string& bundle_url() const { return _identifier; }
  // A token that Unsubscribe takes back.
  int OnComplete(DoneHandler callback);
  void Unsubscribe(int token);
  // Calls every receiver once with the bundle and forgets them.
  void CallLoadDoneEvent(const Engine::AssetBundlePtr& bundle);

  LoadAssetBundle& SetGlobalVersion();
  LoadAssetBundle& SetVersion(std::uint32_t version);
  // `namesContent`: the hash is the archive's MD5 (from the main manifest), checked on load.
  LoadAssetBundle& SetHash(const Engine::Hash128& hash, bool namesContent = false);
  LoadAssetBundle& SetWaitNetworkReachable(bool wait);
  LoadAssetBundle& AllowUpdateApp(bool allow);
  LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
  LoadAssetBundle& AllowRestartAfterError(int attempts);
  void ClearAllCachedVersions() const;
  void SetURL(std::string url);
  void Reset();

  float progress() const override;
  bool IsCached() const;
  void Dispose() override;

  const Engine::Hash128& bundle_hash() const { return _bundle_hash; }
  int allowed_attempts() const { return _allowed_attempts; }
  int attempts_left() const { return _attempts_left; }
  bool allow_wait_connection() const { return _allow_wait_connection; }
  bool allow_update_app_dialogue() const { return _allow_update_app_dialogue; }
  const std::string& last_error() const { return _last_error; }
  std::int64_t content_length() const { return _content_length; }
  // The waiting panel shown for a lost network, or none.
  WarningPanel* network_panel() const { return _network_panel.Get(); }

  // Shows the network-wait panel (once) or hides it, for code that waits on a server.
  void HandleWaitServerConnection(bool isShow);
  WarningPanel* server_panel() const { return _server_panel.Get(); }

  // Shared by every loader of the run once a request failed on the main root.
  static bool isUsingAlternativeServer();
  // The identifier on the alternative root: only when the storage root is set and starts the
  // identifier, and an alternative root is configured; else empty.
  static std::string AlternativeURL(const std::string& url);

 protected:
  EnumeratorPtr GetInstruction() override;
  // Hands the result to every receiver (they stay subscribed).
  virtual void OnLoadDoneReturn(Engine::AssetBundlePtr bundle);

 private:
  class Routine;
  friend class Routine;
  // Clears what the load put on screen, then hands out the result.
  void BreakLoad(Engine::AssetBundlePtr bundle);
  // Every frame of a download: the waiting panel follows the network inside a transition.
  void HandleNotReachableMessage();
  // True when the load is over (the attempts are spent).
  bool IsBreakOnError(std::string error);
  void UseAlternativeServer();

  Engine::Hash128 _bundle_hash;
  bool _hashNamesContent = false;
  std::vector<std::pair<int, DoneHandler>> _onLoadDone;
  int _nextToken = 1;
  bool _allow_wait_connection = true;
  bool _allow_update_app_dialogue = true;
  int _allowed_attempts = 3;
  int _attempts_left = 3;
  std::string _last_error;
  bool _cached_version = false;
  float _progress = 0;
  Engine::Ref<WarningPanel> _network_panel;
  Engine::Ref<WarningPanel> _server_panel;
};

using LoadAssetBundlePtr = std::shared_ptr<LoadAssetBundle>;

}  // namespace ORBEX::AssetBundles
