#pragma once
// PacedSendQueue: the messages a client sends wait here and leave together on the ticks of
// its send rate, so a client sends no more often than the rate it told the server, however
// many messages a frame makes. The ticks follow the clock the caller passes (the engine's
// unscaled time), a grid of 1/rate that a late frame does not shift. Messages leave in the
// order they were pushed, reliable and unreliable alike.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Engine::Net {

class PacedSendQueue {
 public:
  struct Message {
    std::vector<std::uint8_t> bytes;
    bool reliable = true;
  };
  using Sender = std::function<void(const Message&)>;

  void Push(const std::uint8_t* data, std::size_t size, bool reliable);
  // On a tick (the first call is one), hands every waiting message to `send` in order and
  // returns true; between ticks leaves the queue as it is.
  bool FlushIfDue(double now, int ratePerSecond, const Sender& send);
  // Drops the waiting messages (the connection went) and starts the ticks afresh.
  void Clear();
  std::size_t Size() const { return _messages.size(); }

 private:
  std::deque<Message> _messages;
  double _nextTick = 0;
  bool _ticking = false;
};

}  // namespace Engine::Net
