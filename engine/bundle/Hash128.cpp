/*
 * Converts 128-bit hashes between four words and 32 hex digits, and gets MD5 hashes by parsing the
 * digest's text form.
 */
#include "engine/bundle/Hash128.h"

#include <cstdio>

#include "engine/io/Md5.h"

namespace Engine {

std::string Hash128::ToHex() const {
  // 32 digits and the terminating zero. The %08x padding keeps each word at eight digits, without
  // which TryParse would refuse the text.
  char text[33];
  std::snprintf(text, sizeof text, "%08x%08x%08x%08x", words[0], words[1], words[2], words[3]);
  return text;
}

bool Hash128::TryParse(std::string_view hex, Hash128& result) {
  if (hex.size() != 32) return false;
  Hash128 parsed;
  for (std::size_t i = 0; i < 32; ++i) {
    const char c = hex[i];
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
    else return false;
    // Digit i belongs to word i / 8, and eight shifts of 4 bits fill it exactly: digit 9 lands in
    // word 1.
    parsed.words[i / 8] = (parsed.words[i / 8] << 4) | digit;
  }
  result = parsed;
  return true;
}

Hash128 Hash128::Md5(std::string_view bytes) {
  Hash128 hash;
  // Relies on Hex giving 32 hex digits; with anything else the hash would stay zero.
  TryParse(Engine::Md5::Hex(bytes), hash);
  return hash;
}

}  // namespace Engine
