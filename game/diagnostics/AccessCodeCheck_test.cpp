#include "game/diagnostics/AccessCodeCheck.h"

#include <gtest/gtest.h>

using Game::Scripts::Diagnostics::AccessCodeCheck;
using Result = AccessCodeCheck::Result;

TEST(AccessCodeCheck, WrongTriesLockTheGateForLongerEachTime) {
  // clang-format off
  const struct { const char* typed; double at; Result expected; double lockedAfter; } tries[] = {
      {"0000", 0,   Result::Wrong,    0},
      {"1111", 1,   Result::Wrong,    0},
      {"2222", 2,   Result::Wrong,    30},   // the third wrong try locks for 30 s
      {"8352", 3,   Result::Locked,   29},   // even the right code waits
      {"3333", 32,  Result::Wrong,    60},   // then each wrong try doubles the lock
      {"8352", 91,  Result::Locked,   1},
      {"8352", 92,  Result::Accepted, 0},
      {"0000", 93,  Result::Wrong,    0},    // a right code gives the free tries back
  };
  // clang-format on
  AccessCodeCheck check("8352");
  for (const auto& t : tries) {
    SCOPED_TRACE(std::string(t.typed) + " at " + std::to_string(t.at));
    EXPECT_EQ(check.Try(t.typed, t.at), t.expected);
    EXPECT_DOUBLE_EQ(check.LockedFor(t.at), t.lockedAfter);
  }
}

TEST(AccessCodeCheck, TheCodeIsTheOneGivenAndWithoutOneNothingOpens) {
  // clang-format off
  const struct { const char* code; const char* typed; Result expected; } cases[] = {
      {"1234", "1234",  Result::Accepted},
      {"1234", "8352",  Result::Wrong},     // no code is built in
      {"1234", "12345", Result::Wrong},
      {"1234", "",      Result::Wrong},
      {"",     "8352",  Result::NoCode},    // a release build's settings have none
      {"",     "",      Result::NoCode},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("code '") + c.code + "', typed '" + c.typed + "'");
    AccessCodeCheck check(c.code);
    EXPECT_EQ(check.Try(c.typed, 0), c.expected);
  }
}
