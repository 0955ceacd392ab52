#include "engine/net/PacedSendQueue.h"

#include <algorithm>

namespace Engine::Net {
namespace {

// Frame times are sums of float deltas: a tick that lands on a frame must not slip to the
// next one by a rounding error.
constexpr double kTickSlack = 1e-6;  // s

}  // namespace

void PacedSendQueue::Push(const std::uint8_t* data, std::size_t size, bool reliable) {
  _messages.push_back(Message{std::vector<std::uint8_t>(data, data + size), reliable});
}

bool PacedSendQueue::FlushIfDue(double now, int ratePerSecond, const Sender& send) {
  if (_ticking && now + kTickSlack < _nextTick) return false;
  const double interval = 1.0 / std::max(1, ratePerSecond);
  _nextTick = _ticking ? _nextTick + interval : now + interval;
  // After a stall longer than a tick, start the grid again from now rather than catch up.
  if (_nextTick <= now + kTickSlack) _nextTick = now + interval;
  _ticking = true;
  auto leaving = std::move(_messages);
  _messages.clear();
  for (const Message& message : leaving) send(message);
  return true;
}

void PacedSendQueue::Clear() {
  _messages.clear();
  _ticking = false;
}

}  // namespace Engine::Net
