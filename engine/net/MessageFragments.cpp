/*
 * Cuts a large message into numbered pieces and joins them again at the other end. Each piece
 * repeats the total count, so the joiner can check it against the index and count it expects. An
 * out-of-order or oversized piece drops the partial message, and joining resumes only with a piece
 * numbered 0.
 */
#include "engine/net/MessageFragments.h"

#include <algorithm>

#include "engine/net/NetConstants.h"

namespace Engine::Net {
namespace {

constexpr std::uint8_t kFragmentMarker = 0xC1;  // msgpack's "never used" byte
constexpr std::size_t kFragmentHeaderSize = 10;

std::uint32_t Read32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}
void Append32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

bool IsFragment(const std::uint8_t* data, std::size_t size) {
  return size >= kFragmentHeaderSize && data[0] == kProtocolVersion && data[1] == kFragmentMarker;
}

std::vector<std::string> SplitIntoFragments(const char* data, std::size_t size, std::size_t pieceBytes) {
  pieceBytes = std::max<std::size_t>(1, pieceBytes);
  // Rounds up: 2500 bytes in pieces of 1000 give (2500 + 999) / 1000 = 3, the last holding 500. An
  // empty message gives no fragments.
  const auto count = static_cast<std::uint32_t>((size + pieceBytes - 1) / pieceBytes);
  std::vector<std::string> out;
  out.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t start = i * pieceBytes;
    std::string fragment;
    fragment.push_back(static_cast<char>(kProtocolVersion));
    fragment.push_back(static_cast<char>(kFragmentMarker));
    Append32(fragment, i);
    Append32(fragment, count);
    fragment.append(data + start, std::min(pieceBytes, size - start));
    out.push_back(std::move(fragment));
  }
  return out;
}

FragmentJoiner::Result FragmentJoiner::Add(const std::uint8_t* data, std::size_t size, std::string& error) {
  if (!IsFragment(data, size)) return error = "not a fragment", Result::Broken;
  const std::uint32_t index = Read32(data + 2);
  const std::uint32_t count = Read32(data + 6);
  const std::size_t part = size - kFragmentHeaderSize;
  // Index 0 begins a new message, discarding a partial one or the finished one still held for
  // Message().
  if (index == 0) _message.clear(), _next = 0, _count = count;
  // A count below 2 is refused, so a message that fits in one piece has to travel unsplit. After a
  // drop the expected index is 0, so the rest of the broken message is refused too.
  if (index != _next || count != _count || count < 2 || index >= count) {
    _message.clear(), _next = 0, _count = 0;
    return error = "fragment out of order", Result::Broken;
  }
  // Checked before the copy, so the buffer never outgrows the limit; a message of exactly the
  // limit is accepted.
  if (_message.size() + part > _maxBytes) {
    _message.clear(), _next = 0, _count = 0;
    return error = "message of fragments too large", Result::Broken;
  }
  _message.insert(_message.end(), data + kFragmentHeaderSize, data + size);
  if (++_next < _count) return Result::Incomplete;
  // Only the counters reset; the joined bytes stay readable until the next fragment.
  _next = 0, _count = 0;
  return Result::Complete;
}

}  // namespace Engine::Net
