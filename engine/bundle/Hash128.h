#pragma once
// Hash128: a 128-bit version or content hash as four 32-bit words. Its text form is 32
// lower-case hexadecimal digits, word 0 first, each word big-endian, so an MD5 digest read as
// text and back keeps its bytes in order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct Hash128 {
  std::array<std::uint32_t, 4> words{};

  Hash128() = default;
  Hash128(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3) : words{w0, w1, w2, w3} {}

  bool IsZero() const { return words == std::array<std::uint32_t, 4>{}; }
  std::string ToHex() const;
  // False (result unchanged) for anything but exactly 32 hexadecimal digits.
  static bool TryParse(std::string_view hex, Hash128& result);
  // The MD5 digest of the bytes.
  static Hash128 Md5(std::string_view bytes);
  bool operator==(const Hash128&) const = default;
};

}  // namespace Engine
