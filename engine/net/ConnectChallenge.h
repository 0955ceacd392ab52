#pragma once
// ConnectChallenge: the stateless check that a connecting address can hear the server before
// ENet gives it a peer slot. A client's first ENet connect carries only the protocol version
// in its connect data; the server answers with a short challenge datagram holding a cookie
// made from the client's address and port, and gives no slot. The client connects again with
// the cookie as its connect data, and only a connect carrying a valid cookie reaches ENet.
// A spoofed source never sees its cookie, and every answer is shorter than the connect
// datagram it answers, so the server cannot be used to send more to an address than came
// from it.
//
// The challenge datagram starts with ENet's "no peer" id and a command byte ENet skips, so an
// ENet host that does not expect it drops it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Engine::Net {

// Connect data: a cookie has its top bit set; a first try holds the protocol version.
inline constexpr std::uint32_t kCookieBit = 0x80000000u;
inline std::uint32_t ProbeConnectData(std::uint8_t version) { return version; }
inline bool IsCookie(std::uint32_t connectData) { return (connectData & kCookieBit) != 0; }

// The parts of an ENet connect datagram the server checks.
struct ConnectRequest {
  std::uint32_t connectId = 0;  // ENet's id of this connect attempt, echoed in the answer
  std::uint32_t data = 0;       // the connect data: a probe or a cookie
};
// The connect request in a received datagram; none for every other datagram.
std::optional<ConnectRequest> ReadConnectRequest(const std::uint8_t* data, std::size_t size);

enum class ChallengeKind : std::uint8_t {
  Cookie = 1,          // connect again with this cookie
  VersionRefused = 2,  // the server speaks another protocol version
};

struct ChallengeAnswer {
  ChallengeKind kind = ChallengeKind::Cookie;
  std::uint32_t connectId = 0;
  std::uint32_t cookie = 0;
};

inline constexpr std::size_t kChallengeAnswerSize = 12;
std::array<std::uint8_t, kChallengeAnswerSize> WriteChallengeAnswer(const ChallengeAnswer& answer);
std::optional<ChallengeAnswer> ReadChallengeAnswer(const std::uint8_t* data, std::size_t size);

}  // namespace Engine::Net
