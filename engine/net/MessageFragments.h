#pragma once
// MessageFragments: a reliable message too large for one packet travels as numbered
// fragments on the reliable channel, which keeps them in order, and the receiver joins them.
// A fragment is the protocol version byte, a byte that never starts a msgpack value (so no
// message reads as one), its index and the count as 32-bit big-endian numbers, then its part.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Net {

bool IsFragment(const std::uint8_t* data, std::size_t size);
// The fragments of a message, each with at most pieceBytes of it.
std::vector<std::string> SplitIntoFragments(const char* data, std::size_t size, std::size_t pieceBytes);

class FragmentJoiner {
 public:
  enum class Result { Incomplete, Complete, Broken };
  explicit FragmentJoiner(std::size_t maxMessageBytes) : _maxBytes(maxMessageBytes) {}

  // Adds the next fragment; Complete when it was the last (read the message with Message()),
  // Broken (and a reason) when it is out of order or too large, which drops the partial message.
  Result Add(const std::uint8_t* data, std::size_t size, std::string& error);
  const std::vector<std::uint8_t>& Message() const { return _message; }

 private:
  std::size_t _maxBytes;
  std::vector<std::uint8_t> _message;
  std::uint32_t _next = 0;
  std::uint32_t _count = 0;
};

}  // namespace Engine::Net
