/*
 * Checks the stored text form from both sides with tables of cases, then once as a round trip. The
 * tables compare whole sets, so order, names, values and the type each value holds must all match.
 */
#include "engine/io/FieldText.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

TEST(FieldText, WritesEntriesInSetOrder) {
  struct Case {
    FieldSet fields;
    const char* text;
  };
  // The shifted value is 2 to the power 40, too large for an int, so it needs the 64-bit
  // alternative.
  const Case cases[] = {
      {{}, ""},
      {{{"scene_name", std::string("GameSceneRozudKrelo")}, {"checkpoint_id", 4}},
       "scene_name:GameSceneRozudKrelo;checkpoint_id:4"},
      {{{"b", 1}, {"a", 2}}, "b:1;a:2"},  // not sorted
      {{{"time", 12.5f}, {"whole", 3.0f}, {"ratio", 0.1f}}, "time:12.5;whole:3;ratio:0.1"},
      {{{"flag", true}, {"none", FieldValue{}}, {"big", std::int64_t{1} << 40}}, "flag:True;none:;big:1099511627776"},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldText::Write(c.fields), c.text);
}

TEST(FieldText, ReadsPiecesWithTypedValues) {
  struct Case {
    const char* text;
    FieldSet fields;
  };
  // Variants are equal only when they hold the same alternative: 42 must come back as an int, and
  // a float or the string "42" would fail.
  const Case cases[] = {
      {"", {}},
      {";;", {}},
      {"hello", {{"message", std::string("hello")}}},
      {"time:12.5", {{"time", 12.5f}}},
      {"count: 42 ", {{"count", 42}}},
      {"id:-3", {{"id", std::string("-3")}}},  // a sign keeps it text
      {"v:1.2.3", {{"v", std::string("1.2.3")}}},
      {"big:99999999999", {{"big", std::string("99999999999")}}},  // beyond 32 bits
      {"name:Ann", {{"name", std::string("Ann")}}},
      {"name:  ", {{"name", std::string("")}}},
      {"a:1:extra;;b::2", {{"a", 1}, {"b", 2}}},  // empty parts dropped, extras ignored
      {"k:1;k:2;j:3", {{"k", 2}, {"j", 3}}},
      {"scene_name:GameScene;checkpoint_id:4", {{"scene_name", std::string("GameScene")}, {"checkpoint_id", 4}}},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldText::Read(c.text), c.fields) << c.text;
}

TEST(FieldText, WrittenTextReadsBack) {
  // These values keep their type through the text. A whole float such as 3.0f would not, as its
  // text has no '.' and reads as an int.
  const FieldSet fields = {{"scene_name", std::string("Level2")}, {"checkpoint_id", 7}, {"time", 1.25f}};
  EXPECT_EQ(FieldText::Read(FieldText::Write(fields)), fields);
}

}  // namespace
}  // namespace Engine
