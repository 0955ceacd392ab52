#pragma once
// MD5 digests as 32 lower-case hexadecimal digits, the form the framework stores and compares.
// MD5 is used here for change stamps and cache keys only, never to protect secrets.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Md5 {
 public:
  // Digest of the bytes of the text (UTF-8 text hashes its UTF-8 bytes).
  static std::string Hex(std::string_view bytes);
  static std::string Hex(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
