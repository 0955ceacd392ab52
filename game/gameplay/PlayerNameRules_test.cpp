/*
 * Runs a table of typed texts through Clean and compares each result with the name to keep, where
 * nullopt stands for a refusal.
 */
#include "game/gameplay/PlayerNameRules.h"

#include <gtest/gtest.h>

namespace Game::Scripts::Infrastructure {
namespace {

// The Cyrillic row keeps 16 code points, which are 31 bytes, so a cut by bytes would fail it. In
// the last row the cut leaves 15 letters and a blank, which only the second trim removes.
TEST(PlayerNameRules, ANameIsTrimmedStrippedOfMarkupCappedAndRefusedWhenBlank) {
  struct Row {
    const char* typed;
    std::optional<std::string> kept;
  };
  // clang-format off
  const Row rows[] = {
      {"Ann",                                   "Ann"},
      {"  Ann  ",                               "Ann"},
      {"",                                      std::nullopt},
      {"   \t ",                                std::nullopt},
      {"<color=red></color>",                   std::nullopt},
      {" <b> </b> ",                            std::nullopt},
      {"<color=red>Ann</color>",                "Ann"},
      {"<sprite name=\"Coins\">Rich",           "Rich"},
      {"a<b",                                   "a<b"},
      {"Ann\tLee",                              "Ann Lee"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",            "ABCDEFGHIJKLMNOP"},
      {"Александра Васильевна",                 "Александра Васил"},
      {"ABCDEFGHIJKLMNO      Z",                "ABCDEFGHIJKLMNO"},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(PlayerNameRules::Clean(row.typed), row.kept) << '"' << row.typed << '"';
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
