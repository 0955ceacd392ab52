/*
 * Checks that ids survive the trip to text and back, that new ones are distinct version 4 values,
 * and that parsing accepts a fixed set of forms. The parsing table runs each text against a value
 * that is already set, so both the result and the effect on that value are seen.
 */
#include "engine/io/Uuid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"

namespace Engine {
namespace {

TEST(Uuid, EmptyUntilSetAndPrintsAllZeros) {
  Uuid empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Uuid, NewValuesAreVersion4TextThatReadsBack) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const Uuid id = Uuid::New();
    const std::string text = id.ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_TRUE(Guid::IsValid(text)) << text;
    // Index 14 is the first digit of the third group: 8 digits, a hyphen, 4 digits and a hyphen
    // come before it.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(text.find_first_of("89ab", 19), std::string::npos);
    Uuid back;
    ASSERT_TRUE(Uuid::TryParse(text, back));
    EXPECT_EQ(back, id);
    seen.insert(text);
  }
  // The set drops duplicates, so a repeated id would leave fewer than 50.
  EXPECT_EQ(seen.size(), 50u);
}

TEST(Uuid, ParsesTheUsualTextFormsAndRefusesTheRest) {
  const std::string canonical = "0f8fad5b-d9cb-469f-a165-70867728950e";
  struct Case {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {canonical, true},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
      {"{0f8fad5b-d9cb-469f-a165-70867728950e}", true},
      {"0f8fad5bd9cb469fa16570867728950e", true},
      {"", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},     // one digit short
      {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},   // one too many
      {"0f8fad5bd-9cb-469f-a165-70867728950e", false},    // hyphen misplaced
      {"0f8fad5b-d9cb-469f-a165-70867728950g", false},    // not hex
      {"(0f8fad5b-d9cb-469f-a165-70867728950e)", false},  // wrong brackets
      {"0f8fad5b d9cb 469f a165 70867728950e", false},
  };
  for (const auto& c : cases) {
    // Starts from a new id, not an empty one, so that a refused parse which cleared the value
    // would be noticed.
    Uuid value = Uuid::New();
    const Uuid before = value;
    EXPECT_EQ(Uuid::TryParse(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value.ToString(), canonical) << c.text;
    } else {
      EXPECT_EQ(value, before) << "a refused text must leave the value alone: " << c.text;
    }
  }
}

}  // namespace
}  // namespace Engine
