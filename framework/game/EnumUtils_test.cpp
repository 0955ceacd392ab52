/*
 * Checks random picks, counts and membership against name tables registered during static
 * initialisation, before the tests run. The fixture's runtime supplies the random generator, and
 * one enumeration has no table so that the empty case can be reached.
 */
#include "framework/game/EnumUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scene/EnumNames.h"

using Game::Scripts::Additional::Extensions::EnumUtils;

namespace {

enum class Weather { Sun = 1, Rain = 2, Snow = 4 };
enum class Lonely { Only = 3 };
// Never registered, so it has no declared values although the language gives it two: Length is 0
// and a pick throws.
enum class Unlisted { A, B };

const bool weatherNames = Engine::EnumNames<Weather>::Register(
    {{Weather::Sun, "Sun"}, {Weather::Rain, "Rain"}, {Weather::Snow, "Snow"}});
const bool lonelyNames = Engine::EnumNames<Lonely>::Register({{Lonely::Only, "Only"}});

class EnumUtilsTest : public ::testing::Test {
 protected:
  // The fixed seed makes the draws the same in each run.
  Engine::Runtime runtime{[] {
    Engine::RuntimeOptions o;
    o.seed = 99;
    return o;
  }()};
};

}  // namespace

TEST_F(EnumUtilsTest, RandomMembersComeFromTheDeclaredValues) {
  std::set<Weather> any, notRain;
  // With three equally likely values, the chance that 300 draws miss one is negligible, so the
  // sets can be compared for equality.
  for (int i = 0; i < 300; ++i) {
    any.insert(EnumUtils::GetRandomEnum<Weather>());
    notRain.insert(EnumUtils::GetRandomEnumExclude(Weather::Rain));
  }
  EXPECT_EQ(any, (std::set<Weather>{Weather::Sun, Weather::Rain, Weather::Snow}));
  EXPECT_EQ(notRain, (std::set<Weather>{Weather::Sun, Weather::Snow}));
  EXPECT_EQ(EnumUtils::Length<Weather>(), 3);
}

TEST_F(EnumUtilsTest, NoValueLeftToPickIsAnError) {
  // Excluding the sole member leaves an empty candidate list, which throws instead of returning
  // the excluded value.
  EXPECT_THROW(EnumUtils::GetRandomEnumExclude(Lonely::Only), std::out_of_range);
  EXPECT_THROW(EnumUtils::GetRandomEnum<Unlisted>(), std::out_of_range);
  EXPECT_EQ(EnumUtils::Length<Unlisted>(), 0);
}

TEST_F(EnumUtilsTest, MatchingValueRejectsUndeclaredNumbersAndCombinations) {
  EXPECT_TRUE(EnumUtils::HasMatchingValue<Weather>(Weather::Snow));
  EXPECT_TRUE(EnumUtils::HasMatchingValue<Weather>(2));
  // 3 is no declared Weather, but it matches Lonely::Only, because only the number is carried
  // over.
  EXPECT_TRUE(EnumUtils::HasMatchingValue<Lonely>(static_cast<Weather>(3)));    // read as the other enum
  EXPECT_FALSE(EnumUtils::HasMatchingValue<Weather>(static_cast<Weather>(3)));  // Sun | Rain is not declared
  EXPECT_FALSE(EnumUtils::HasMatchingValue<Weather>(0));
}
