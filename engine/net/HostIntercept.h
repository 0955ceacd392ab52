#pragma once
// HostIntercept: lets an object see every raw datagram an ENet host receives before ENet
// parses it. ENet's intercept hook is a bare function with no user data, so the handlers are
// kept here by host. Set and clear a host's handler on the thread that serves the host.
#include <functional>

struct _ENetHost;

namespace Engine::Net {

// Returns 1 when it consumed the datagram, 0 to let ENet handle it, -1 on a socket error.
using InterceptHandler = std::function<int(_ENetHost& host)>;

void SetHostIntercept(_ENetHost* host, InterceptHandler handler);
void ClearHostIntercept(_ENetHost* host);

}  // namespace Engine::Net
