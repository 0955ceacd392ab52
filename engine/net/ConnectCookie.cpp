/*
 * Derives a cookie from an address, a port and a numbered time window with HMAC-SHA256, under a
 * random secret drawn at construction. Issuing and verifying share one derivation, so verifying
 * recomputes the cookie instead of looking it up. Another instance has its own secret and refuses
 * these cookies, except by chance.
 */
#include "engine/net/ConnectCookie.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

#include "engine/net/ConnectChallenge.h"
#include "engine/net/NetConstants.h"

namespace Engine::Net {

// At least 1 ms, because the lifetime divides the clock later.
ConnectCookie::ConnectCookie(std::uint32_t lifetimeMs) : _lifetimeMs(std::max<std::uint32_t>(1, lifetimeMs)) {
  if (RAND_bytes(_secret.data(), static_cast<int>(_secret.size())) != 1)
    throw std::runtime_error("secure random generator failed");
}

std::uint32_t ConnectCookie::Make(std::uint32_t host, std::uint16_t port, std::uint64_t window) const {
  // Layout: 4 address bytes, 2 port bytes, 8 window bytes, 1 version byte.
  std::array<std::uint8_t, 15> input{};
  for (int i = 0; i < 4; ++i) input[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(host >> (8 * i));
  input[4] = static_cast<std::uint8_t>(port >> 8);
  input[5] = static_cast<std::uint8_t>(port);
  for (int i = 0; i < 8; ++i) input[static_cast<std::size_t>(6 + i)] = static_cast<std::uint8_t>(window >> (8 * i));
  input[14] = kProtocolVersion;  // a cookie also vouches for the version the probe named
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), _secret.data(), static_cast<int>(_secret.size()), input.data(), input.size(), digest.data(),
            &length) ||
      length < 4)
    throw std::runtime_error("cookie hashing failed");
  const std::uint32_t bits = (static_cast<std::uint32_t>(digest[0]) << 24) |
                             (static_cast<std::uint32_t>(digest[1]) << 16) |
                             (static_cast<std::uint32_t>(digest[2]) << 8) | digest[3];
  // Forcing the top bit marks the value as a cookie and leaves 31 bits of the hash.
  return bits | kCookieBit;
}

std::uint32_t ConnectCookie::Issue(std::uint32_t host, std::uint16_t port, std::uint64_t nowMs) const {
  return Make(host, port, nowMs / _lifetimeMs);
}

bool ConnectCookie::Verify(std::uint32_t cookie, std::uint32_t host, std::uint16_t port, std::uint64_t nowMs) const {
  const std::uint64_t window = nowMs / _lifetimeMs;
  if (cookie == Make(host, port, window)) return true;
  // With a 10000 ms lifetime, a cookie issued at 12345 is from window 1; at 29999 the window is 2
  // and this line accepts it, at 30000 it is 3 and fails. In window 0 the subtraction would wrap,
  // hence the test.
  return window > 0 && cookie == Make(host, port, window - 1);
}

}  // namespace Engine::Net
