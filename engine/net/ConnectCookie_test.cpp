/*
 * Checks that a cookie verifies for just the address, port and time windows it was made for, and
 * that a challenge answer survives a write and a read while damaged copies are refused. Times are
 * passed in as plain numbers, so window edges are hit exactly without waiting.
 */
#include "engine/net/ConnectCookie.h"

#include <gtest/gtest.h>

#include "engine/net/ConnectChallenge.h"

namespace Engine::Net {
namespace {

TEST(ConnectCookie, IsGoodForItsAddressAndPortInItsWindowAndTheNext) {
  const ConnectCookie cookies(10000);
  const std::uint32_t host = 0x0100007f;
  // 12345 / 10000 puts the cookie in window 1, so 19999 is the last millisecond of that window,
  // 29999 the last of window 2, and 30000 opens window 3.
  const std::uint32_t cookie = cookies.Issue(host, 5056, 12345);
  EXPECT_TRUE(IsCookie(cookie));
  struct Case {
    const char* name;
    std::uint32_t host;
    std::uint16_t port;
    std::uint64_t nowMs;
    bool good;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"same window", host, 5056, 19999, true},
      {"next window", host, 5056, 29999, true},
      {"two windows on", host, 5056, 30000, false},
      {"another port", host, 5057, 12345, false},
      {"another address", host + 1, 5056, 12345, false},
  };
  // clang-format on
  for (const auto& test : cases)
    EXPECT_EQ(cookies.Verify(cookie, test.host, test.port, test.nowMs), test.good) << test.name;
  // The same inputs fail under a second instance, since each constructor draws its own secret.
  EXPECT_FALSE(ConnectCookie(10000).Verify(cookie, host, 5056, 12345)) << "another server's secret";
}

TEST(ConnectChallenge, AnswersReadBackAndNothingElseReadsAsOne) {
  const ChallengeAnswer answer{ChallengeKind::Cookie, 0x01020304, 0x80a0b0c0};
  const auto bytes = WriteChallengeAnswer(answer);
  const auto read = ReadChallengeAnswer(bytes.data(), bytes.size());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->connectId, answer.connectId);
  EXPECT_EQ(read->cookie, answer.cookie);
  auto noCookie = bytes;
  // Byte 8 is the cookie's highest byte, here 0x80, so zeroing it clears the top bit.
  noCookie[8] = 0;  // a cookie always has its top bit
  auto unknownKind = bytes;
  // Byte 3 holds the kind, and 9 is neither 1 nor 2.
  unknownKind[3] = 9;
  // clang-format off
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"cut short", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1)},
      {"no cookie bit", std::vector<std::uint8_t>(noCookie.begin(), noCookie.end())},
      {"unknown kind", std::vector<std::uint8_t>(unknownKind.begin(), unknownKind.end())},
  };
  // clang-format on
  for (const auto& [name, data] : cases) EXPECT_FALSE(ReadChallengeAnswer(data.data(), data.size())) << name;
  // An answer is never read as a connect: it has no connect command.
  EXPECT_FALSE(ReadConnectRequest(bytes.data(), bytes.size()));
}

}  // namespace
}  // namespace Engine::Net
