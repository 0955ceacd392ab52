/*
 * Checks the flag operations on a small 8-bit enumeration, including adding a flag already set and
 * removing one that is not, which must both change nothing. A second, 64-bit enumeration covers
 * the widest values.
 */
#include "framework/game/EnumFlagExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>

using Game::Scripts::Additional::EnumFlagExtensions;

namespace {
enum class Flags : std::uint8_t { None = 0, A = 1, B = 2, C = 4 };
// High occupies bit 63, which is the sign bit once the value is converted to a signed 64-bit
// integer.
enum class Wide : std::uint64_t { High = 1ull << 63, Low = 1 };
// Scoped enumerations have no built-in |, so the tests need this to write combinations.
Flags operator|(Flags x, Flags y) { return static_cast<Flags>(static_cast<int>(x) | static_cast<int>(y)); }
}  // namespace

TEST(EnumFlagExtensionsTest, AddRemoveToggleAndAnyBitMatch) {
  const Flags ab = Flags::A | Flags::B;
  EXPECT_EQ(EnumFlagExtensions::AddFlag(Flags::A, Flags::C), Flags::A | Flags::C);
  EXPECT_EQ(EnumFlagExtensions::AddFlag(ab, Flags::A), ab);
  EXPECT_EQ(EnumFlagExtensions::RemoveFlag(ab, Flags::A), Flags::B);
  EXPECT_EQ(EnumFlagExtensions::RemoveFlag(Flags::B, Flags::A), Flags::B);
  // In numbers, 3 ^ 6 = 5: B was set and is cleared, C was clear and is set, and A is left alone.
  EXPECT_EQ(EnumFlagExtensions::ToggleFlag(ab, Flags::B | Flags::C), Flags::A | Flags::C);
  const struct {
    Flags value, flag;
    bool has;
  } cases[] = {
      {ab, Flags::B | Flags::C, true},  // any bit is enough
      {ab, Flags::C, false},
      {ab, Flags::None, false},  // a zero flag never matches
      {Flags::None, Flags::None, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EnumFlagExtensions::HasFlag(c.value, c.flag), c.has) << int(c.value) << " & " << int(c.flag);
  // The top bit survives the trip through a signed 64-bit value.
  EXPECT_TRUE(EnumFlagExtensions::HasFlag(EnumFlagExtensions::AddFlag(Wide::Low, Wide::High), Wide::High));
}
