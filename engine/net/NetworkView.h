#pragma once
// NetworkView: makes a game object one object of the room. It carries the view id and the
// owner's actor number, the remote procedures its components registered and the observers
// that write the owner's state into view updates and read it back on the copies.
//
// The client that made the view sets it up and keeps it; a view outlives nothing: when its
// object is destroyed the client forgets it.
#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/net/PropertyValue.h"
#include "engine/net/RpcTarget.h"
#include "engine/net/ViewStream.h"

namespace Engine::Net {

class NetworkClient;
class NetworkView;

struct RpcInfo {
  int SenderActor = 0;
  NetworkView* View = nullptr;
};

class NetworkView : public Component {
 public:
  using RpcHandler = std::function<void(const PropertyArray& arguments, const RpcInfo& info)>;
  using Observer = std::function<void(ViewStream& stream)>;

  int ViewId() const { return _viewId; }
  int OwnerActorNr() const { return _owner; }
  bool IsMine() const;
  NetworkClient* Client() const { return _client; }
  const std::string& ResourcePath() const { return _resourcePath; }

  // Registers a procedure under a method name; a second registration replaces the first.
  void RegisterRpc(const std::string& method, RpcHandler handler) { _rpcs[method] = std::move(handler); }
  // Registers a component's member function; its arguments are converted from the call's
  // values, and a call whose values do not fit is logged and skipped.
  template <typename T, typename... A>
  void RegisterRpc(const std::string& method, T* target, void (T::*function)(A...));

  // Calls the method on the view's copies. False when the view is not in a room.
  bool Rpc(const std::string& method, RpcTarget target, PropertyArray arguments = {}, bool buffered = false);
  bool RpcToPlayer(const std::string& method, int actor, PropertyArray arguments = {});

  void AddObserver(Observer observer) { _observers.push_back(std::move(observer)); }
  bool HasObservers() const { return !_observers.empty(); }

  // --- used by NetworkClient ---
  void Setup(NetworkClient* client, int viewId, int owner, std::string resourcePath);
  void Detach() { _client = nullptr; }
  bool InvokeRpc(const std::string& method, const PropertyArray& arguments, int sender);
  void Serialize(ViewStream& stream);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnDestroy() override;

 private:
  template <typename V>
  static bool Convert(const PropertyValue& value, V& out);

  NetworkClient* _client = nullptr;
  int _viewId = 0;
  int _owner = 0;
  std::string _resourcePath;
  std::unordered_map<std::string, RpcHandler> _rpcs;
  std::vector<Observer> _observers;
};

template <typename V>
bool NetworkView::Convert(const PropertyValue& value, V& out) {
  using T = std::decay_t<V>;
  if constexpr (std::is_same_v<T, bool>) return value.TryGetBool(out);
  else if constexpr (std::is_same_v<T, int>) return value.TryGetInt(out);
  else if constexpr (std::is_same_v<T, std::int64_t>) return value.TryGetLong(out);
  else if constexpr (std::is_same_v<T, float>) return value.TryGetFloat(out);
  else if constexpr (std::is_same_v<T, double>) return value.TryGetDouble(out);
  else if constexpr (std::is_same_v<T, std::string>) return value.TryGetString(out);
  else if constexpr (std::is_same_v<T, PropertyValue>) return out = value, true;
  else if constexpr (std::is_same_v<T, PropertyArray> || std::is_same_v<T, PropertyTable>) {
    if (const T* v = value.TryGet<T>()) return out = *v, true;
    return false;
  } else {
    static_assert(sizeof(T) == 0, "unsupported remote call argument type");
  }
}

template <typename T, typename... A>
void NetworkView::RegisterRpc(const std::string& method, T* target, void (T::*function)(A...)) {
  RegisterRpc(method, [target, function, method](const PropertyArray& arguments, const RpcInfo&) {
    if (arguments.size() != sizeof...(A)) {
      Log::Error("rpc " + method + ": expected " + std::to_string(sizeof...(A)) + " arguments, got " +
                 std::to_string(arguments.size()));
      return;
    }
    std::tuple<std::decay_t<A>...> values;
    bool ok = true;
    std::apply(
        [&](auto&... v) {
          std::size_t i = 0;
          ((ok = ok && Convert(arguments[i++], v)), ...);
        },
        values);
    if (!ok) {
      Log::Error("rpc " + method + ": argument of the wrong kind");
      return;
    }
    std::apply([&](auto&... v) { (target->*function)(v...); }, values);
  });
}

}  // namespace Engine::Net
