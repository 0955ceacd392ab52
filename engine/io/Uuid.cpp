/*
 * Converts 128-bit ids to and from text and draws new ones from the engine's generator. TryParse
 * picks the form by length and leaves the digits to ReadDigits; New passes its generated text
 * through the same path. Reading and printing both put a hyphen before bytes 4, 6, 8 and 10, so
 * the two must change together.
 */
#include "engine/io/Uuid.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads 32 hex digits, allowing hyphens only at the positions of the 8-4-4-4-12 form.
bool ReadDigits(std::string_view text, bool hyphenated, std::array<std::uint8_t, 16>& bytes) {
  // Lengths are not checked here: the caller must pass exactly 36 characters when hyphenated, or
  // 32 when not.
  std::size_t at = 0;
  for (int i = 0; i < 16; ++i) {
    if (hyphenated && (i == 4 || i == 6 || i == 8 || i == 10)) {
      if (text[at] != '-') return false;
      ++at;
    }
    const int high = HexValue(text[at]);
    const int low = HexValue(text[at + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    at += 2;
  }
  return true;
}

}  // namespace

Uuid Uuid::New() {
  Uuid value;
  // On failure the value stays empty and is still returned, so the log is the only sign.
  if (!TryParse(Guid::NewGuid(), value)) Log::Error("Uuid: the engine generator gave an unreadable GUID");
  return value;
}

bool Uuid::TryParse(std::string_view text, Uuid& out) {
  // Digits land in a local buffer because reading can fail halfway, after some bytes are already
  // written.
  std::array<std::uint8_t, 16> bytes{};
  bool ok = false;
  if (text.size() == 36) {
    ok = ReadDigits(text, true, bytes);
  } else if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
    ok = ReadDigits(text.substr(1, 36), true, bytes);
  } else if (text.size() == 32) {
    ok = ReadDigits(text, false, bytes);
  }
  if (ok) out._bytes = bytes;
  return ok;
}

std::string Uuid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kDigits[_bytes[i] >> 4]);
    text.push_back(kDigits[_bytes[i] & 0x0f]);
  }
  return text;
}

bool Uuid::IsEmpty() const {
  for (auto b : _bytes)
    if (b != 0) return false;
  return true;
}

}  // namespace Engine
