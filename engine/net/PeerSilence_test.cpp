/*
 * Checks HasGoneSilent against a table of peers filled in by hand, with no network traffic. Each
 * case sets a peer's state, receive stamp and earliest time-out, then compares the answer with the
 * expected one.
 */
#include "engine/net/PeerSilence.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include "engine/net/EnetLibrary.h"

namespace Engine::Net {
namespace {

TEST(PeerSilence, OnlyAnOverdueResendWithNothingHeardForTheTimeOutIsSilence) {
  EnsureEnetInitialized();
  constexpr std::uint32_t kTimeoutMs = 1000;
  struct Case {
    const char* name;
    ENetPeerState state;
    bool resendOverdue;
    std::int64_t heardAgoMs;  // negative: stamped after the check's clock read
    bool silent;
  };
  // Margins of seconds keep the real clock ticking during the check out of the result.
  const Case cases[] = {
      {"overdue and quiet past the time-out", ENET_PEER_STATE_CONNECTED, true, 5000, true},
      {"overdue but heard within the time-out", ENET_PEER_STATE_CONNECTED, true, 0, false},
      {"quiet long frame with nothing in flight", ENET_PEER_STATE_CONNECTED, false, 5000, false},
      {"not connected yet", ENET_PEER_STATE_CONNECTING, true, 5000, false},
      {"already disconnecting", ENET_PEER_STATE_DISCONNECTING, true, 5000, false},
      {"receive stamp ahead of the clock", ENET_PEER_STATE_CONNECTED, true, -5000, false},
  };
  for (const auto& test : cases) {
    ENetPeer peer{};
    peer.state = test.state;
    const enet_uint32 now = enet_time_get();
    // Unsigned arithmetic wraps, so -5000 stamps the peer 5000 ms after now, and 5000 stamps it
    // 5000 ms before.
    peer.lastReceiveTime = static_cast<enet_uint32>(now - static_cast<enet_uint32>(test.heardAgoMs));
    // HasGoneSilent asks only whether this is zero, so one millisecond past the stamp is enough to
    // mean overdue.
    peer.earliestTimeout = test.resendOverdue ? peer.lastReceiveTime + 1 : 0;
    EXPECT_EQ(HasGoneSilent(peer, kTimeoutMs), test.silent) << test.name;
  }
}

}  // namespace
}  // namespace Engine::Net
