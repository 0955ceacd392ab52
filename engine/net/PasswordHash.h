#pragma once
// PasswordHash: a room password kept as a salted PBKDF2-HMAC-SHA256 hash, so the server
// holds nothing it could leak; Matches compares in constant time.
#include <array>
#include <cstdint>
#include <string_view>

namespace Engine::Net {

class PasswordHash {
 public:
  PasswordHash() = default;  // no password: every try matches
  // Salts from the system's secure generator.
  static PasswordHash Create(std::string_view password);

  bool IsSet() const { return _isSet; }
  bool Matches(std::string_view password) const;

 private:
  static constexpr int kIterations = 20000;
  using Digest = std::array<std::uint8_t, 32>;
  static Digest Derive(std::string_view password, const std::array<std::uint8_t, 16>& salt);

  bool _isSet = false;
  std::array<std::uint8_t, 16> _salt{};
  Digest _digest{};
};

}  // namespace Engine::Net
