/*
 * Hashes bytes with OpenSSL's one-call digest and spells the result in hexadecimal; the text
 * overload only views its characters as bytes and forwards them.
 */
#include "engine/io/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace Engine {

std::string Md5::Hex(std::string_view bytes) {
  return Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::Hex(std::span<const std::uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // On failure the caller gets an empty text, which no successful digest produces.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    Log::Error("Md5: the OpenSSL digest failed");
    return {};
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(length * 2, '0');
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0xd4 becomes "d4".
    text[2 * i] = kDigits[digest[i] >> 4];
    text[2 * i + 1] = kDigits[digest[i] & 0x0f];
  }
  return text;
}

}  // namespace Engine
