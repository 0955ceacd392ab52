/*
 * Checks that the name table and the parser agree for each key, and that parsing tolerates case
 * but not near misses.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(KeyCodeTest, EveryNameParsesBackToItsKey) {
  for (int i = 0; i < KeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    // Starts from Count, which no name parses to, so a parse that forgot to write its result would
    // fail the comparison.
    KeyCode parsed = KeyCode::Count;
    ASSERT_TRUE(TryParseKeyCode(KeyCodeName(key), parsed)) << KeyCodeName(key);
    EXPECT_EQ(parsed, key) << KeyCodeName(key);
  }
}

TEST(KeyCodeTest, ParsingIgnoresCaseAndRejectsUnknownText) {
  struct Row {
    const char* text;
    bool ok;
    KeyCode key;
  };
  // "Count" is an enumerator but has no entry in the name table, so it must be rejected like any
  // unknown word.
  const Row rows[] = {{"Space", true, KeyCode::Space},
                      {"space", true, KeyCode::Space},
                      {"LEFTSHIFT", true, KeyCode::LeftShift},
                      {"w", true, KeyCode::W},
                      {"F12", true, KeyCode::F12},
                      {"", false, KeyCode::None},
                      {"Spacebar", false, KeyCode::None},
                      {"Count", false, KeyCode::None}};
  for (const Row& row : rows) {
    KeyCode key = KeyCode::None;
    EXPECT_EQ(TryParseKeyCode(row.text, key), row.ok) << row.text;
    if (row.ok) {
      EXPECT_EQ(key, row.key) << row.text;
    }
  }
}
