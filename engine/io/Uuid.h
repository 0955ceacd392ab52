#pragma once
// Uuid: a 128-bit GUID value, for change stamps and ids that are stored as text. The empty
// value (all zero) marks "never set". Text is the 36-character hyphenated lower-case form;
// new values are version 4, drawn by Engine::Guid from the device's entropy.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Uuid {
 public:
  Uuid() = default;  // the empty GUID

  static Uuid New();
  // Accepts "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", the same in braces, or 32 bare hex digits,
  // in either case. Leaves out unchanged and returns false for anything else; does not log,
  // so callers decide whether unreadable stored text is worth a message.
  [[nodiscard]] static bool TryParse(std::string_view text, Uuid& out);

  std::string ToString() const;
  bool IsEmpty() const;
  // Bytes in text order: byte 0 is the first two hex digits.
  const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

  friend bool operator==(const Uuid&, const Uuid&) = default;

 private:
  std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Engine
