/*
 * Reads and writes the raw datagrams of the connect challenge at fixed byte offsets, with
 * multi-byte numbers big-endian. One reader picks the connect id and connect data out of an ENet
 * connect; the writer and the other reader are a matching pair for the 12-byte answer and must
 * change together. The readers return nothing for a datagram that fails a check.
 */
#include "engine/net/ConnectChallenge.h"

#include <enet/enet.h>

#include <cstddef>
#include <cstring>

namespace Engine::Net {
namespace {

constexpr std::uint8_t kAnswerMarker = 0xE0;  // command number 0: ENet stops reading there

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
std::uint32_t Read32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}
void Write32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24), p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8), p[3] = static_cast<std::uint8_t>(v);
}

}  // namespace

std::optional<ConnectRequest> ReadConnectRequest(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return std::nullopt;
  const std::uint16_t header = Read16(data);
  // Connects are addressed to no peer yet; a compressed datagram has no connect ENet could read.
  if ((header & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID ||
      (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED))
    return std::nullopt;
  // The send time is optional: with its flag the header is 4 bytes, without it 2, and the first
  // command begins right after.
  const std::size_t headerSize = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)
                                     ? sizeof(ENetProtocolHeader)
                                     : offsetof(ENetProtocolHeader, sentTime);
  // Must come before the reads below, which use offsets throughout the connect struct.
  if (size < headerSize + sizeof(ENetProtocolConnect)) return std::nullopt;
  const std::uint8_t* command = data + headerSize;
  if ((command[0] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
  ConnectRequest request;
  request.connectId = Read32(command + offsetof(ENetProtocolConnect, connectID));
  request.data = Read32(command + offsetof(ENetProtocolConnect, data));
  return request;
}

std::array<std::uint8_t, kChallengeAnswerSize> WriteChallengeAnswer(const ChallengeAnswer& answer) {
  std::array<std::uint8_t, kChallengeAnswerSize> out{};
  // The id is 0x0FFF, so these bytes are 0x0F and 0xFF; with no flag bits set, ENet takes the
  // header as 2 bytes and meets the marker as the first command.
  out[0] = ENET_PROTOCOL_MAXIMUM_PEER_ID >> 8;
  out[1] = ENET_PROTOCOL_MAXIMUM_PEER_ID & 0xFF;
  out[2] = kAnswerMarker;
  out[3] = static_cast<std::uint8_t>(answer.kind);
  Write32(out.data() + 4, answer.connectId);
  Write32(out.data() + 8, answer.cookie);
  return out;
}

std::optional<ChallengeAnswer> ReadChallengeAnswer(const std::uint8_t* data, std::size_t size) {
  if (size != kChallengeAnswerSize || Read16(data) != ENET_PROTOCOL_MAXIMUM_PEER_ID || data[2] != kAnswerMarker)
    return std::nullopt;
  ChallengeAnswer answer;
  if (data[3] != static_cast<std::uint8_t>(ChallengeKind::Cookie) &&
      data[3] != static_cast<std::uint8_t>(ChallengeKind::VersionRefused))
    return std::nullopt;
  answer.kind = static_cast<ChallengeKind>(data[3]);
  answer.connectId = Read32(data + 4);
  answer.cookie = Read32(data + 8);
  // Only a Cookie answer needs the top bit; a VersionRefused one is accepted with whatever cookie
  // value it carries.
  if (answer.kind == ChallengeKind::Cookie && !IsCookie(answer.cookie)) return std::nullopt;
  return answer;
}

}  // namespace Engine::Net
