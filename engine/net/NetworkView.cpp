/*
 * Ties a networked object to its client: outgoing calls are handed to the client, while incoming
 * calls and view updates are run on the handlers and observers registered here. Setup must come
 * first, since without a client the view belongs to nobody and its calls fail with a log entry.
 */
#include "engine/net/NetworkView.h"

#include "engine/net/NetworkClient.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine::Net {

bool NetworkView::IsMine() const {
  if (!_client) return false;
  // Owner 0 means no single player owns the view, so whichever client is master controls it.
  if (_owner == 0) return _client->IsMasterClient();
  return _owner == _client->LocalActorNumber();
}

bool NetworkView::Rpc(const std::string& method, RpcTarget target, PropertyArray arguments, bool buffered) {
  if (!_client) {
    Log::Error("rpc " + method + ": the view is not in a room");
    return false;
  }
  return _client->SendRpc(*this, method, target, 0, std::move(arguments), buffered);
}

bool NetworkView::RpcToPlayer(const std::string& method, int actor, PropertyArray arguments) {
  if (!_client) {
    Log::Error("rpc " + method + ": the view is not in a room");
    return false;
  }
  return _client->SendRpc(*this, method, RpcTarget::Player, actor, std::move(arguments), false);
}

void NetworkView::Setup(NetworkClient* client, int viewId, int owner, std::string resourcePath) {
  _client = client;
  _viewId = viewId;
  _owner = owner;
  _resourcePath = std::move(resourcePath);
}

// False means only that no handler has this name; a handler that throws is logged and still counts
// as found.
bool NetworkView::InvokeRpc(const std::string& method, const PropertyArray& arguments, int sender) {
  auto it = _rpcs.find(method);
  if (it == _rpcs.end()) return false;
  try {
    it->second(arguments, RpcInfo{sender, this});
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::UnknownException("the RPC " + method);
  }
  return true;
}

// Observers share one stream in registration order, so the writing and reading sides must register
// them alike.
void NetworkView::Serialize(ViewStream& stream) {
  for (auto& observer : _observers) {
    try {
      observer(stream);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a view observer");
    }
  }
}

void NetworkView::OnDestroy() {
  if (_client) _client->ForgetView(_viewId);
  _client = nullptr;
}

// Templates name it so that their copies are networked objects from the start.
const bool NetworkView::registered = TypeBuilder<NetworkView>("NetworkView").Base<Component>().Done();

}  // namespace Engine::Net
