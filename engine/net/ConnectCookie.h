#pragma once
// ConnectCookie: the server's cookies for the connect challenge (ConnectChallenge.h). A cookie
// is a keyed hash of the address, the port and the time window, so the server keeps no
// record of the addresses it challenged; one is good in its window and the next.
#include <array>
#include <cstdint>

namespace Engine::Net {

class ConnectCookie {
 public:
  // A fresh secret from the system's secure generator.
  explicit ConnectCookie(std::uint32_t lifetimeMs);

  std::uint32_t Issue(std::uint32_t host, std::uint16_t port, std::uint64_t nowMs) const;
  bool Verify(std::uint32_t cookie, std::uint32_t host, std::uint16_t port, std::uint64_t nowMs) const;

 private:
  std::uint32_t Make(std::uint32_t host, std::uint16_t port, std::uint64_t window) const;

  std::array<std::uint8_t, 32> _secret{};
  std::uint32_t _lifetimeMs;
};

}  // namespace Engine::Net
