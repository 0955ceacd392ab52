#include "engine/net/PeerSilence.h"

#include <enet/enet.h>

namespace Engine::Net {

bool HasGoneSilent(const ENetPeer& peer, std::uint32_t timeoutMs) {
  if (peer.state != ENET_PEER_STATE_CONNECTED || peer.earliestTimeout == 0) return false;
  // ENet's millisecond clock wraps; a receive stamped after `now` is no silence at all.
  const auto silentMs = static_cast<std::int32_t>(enet_time_get() - peer.lastReceiveTime);
  return silentMs >= 0 && static_cast<std::uint32_t>(silentMs) >= timeoutMs;
}

}  // namespace Engine::Net
