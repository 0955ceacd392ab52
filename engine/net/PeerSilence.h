#pragma once
// Whether a connected ENet peer has gone silent: a resend to it is overdue and nothing has
// arrived from it for timeoutMs.
//
// ENet's own time-out only fires when a resend is due, and its resends back off
// exponentially, so a silent peer would be noticed well after the configured time. A live
// peer acknowledges at least every ping interval; requiring an overdue resend (ENet's
// earliest time-out set) keeps a long frame with nothing in flight from counting as silence.
#include <cstdint>

struct _ENetPeer;

namespace Engine::Net {

bool HasGoneSilent(const _ENetPeer& peer, std::uint32_t timeoutMs);

}  // namespace Engine::Net
