/*
 * Exercises reading and writing of the XML text table. Successful reads are compared entry by
 * entry, and the other tests separate the two ways to get no entries: a well-formed document with
 * another root succeeds without a table, while malformed XML fails with one logged error. The last
 * test feeds the writer's output back to the reader.
 */
#include "engine/io/XmlTextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Table = std::optional<std::vector<TextEntry>>;

TEST(XmlTextTable, ReadsEntriesInFileOrder) {
  struct Case {
    const char* name;
    std::string xml;
    std::vector<TextEntry> entries;
  };
  // The plain case holds keys that differ only in case and one exact duplicate; all three entries
  // must come back, since Read neither merges nor sorts. In the entity case the reference stays as
  // the literal text &e; because the declaration is not acted on.
  const Case cases[] = {
      {"plain",
       R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText><data>
  <String key="Play_btn" text="Играть" />
  <String key="play_btn" text="second" />
  <String key="Play_btn" text="duplicate" />
</data></LocalizationText>)",
       {{"Play_btn", "Играть"}, {"play_btn", "second"}, {"Play_btn", "duplicate"}}},
      {"escapes",
       R"(<LocalizationText><data><String key="k" text="a &amp; b&#10;&lt;c&gt; &quot;q&quot;"/></data></LocalizationText>)",
       {{"k", "a & b\n<c> \"q\""}}},
      {"other names skipped",
       R"(<LocalizationText><data><Text key="x" text="y"/><String key="k" text="v"/></data><Other/></LocalizationText>)",
       {{"k", "v"}}},
      {"missing attributes",
       R"(<LocalizationText><data><String key="only"/><String text="t"/></data></LocalizationText>)",
       {{"only", ""}, {"", "t"}}},
      {"no data", "<LocalizationText/>", {}},
      {"external entity not loaded",
       R"(<!DOCTYPE LocalizationText [<!ENTITY e SYSTEM "file:///etc/hostname">]>)"
       R"(<LocalizationText><data><String key="k" text="&e;"/></data></LocalizationText>)",
       {{"k", "&e;"}}},
      {"byte-order mark",
       "\xEF\xBB\xBF<LocalizationText><data><String key=\"k\" text=\"v\"/></data></LocalizationText>",
       {{"k", "v"}}},
  };
  for (const auto& c : cases) {
    Table table;
    ASSERT_TRUE(XmlTextTable::Read(c.xml, table)) << c.name;
    ASSERT_TRUE(table.has_value()) << c.name;
    EXPECT_EQ(*table, c.entries) << c.name;
  }
}

TEST(XmlTextTable, AnotherRootIsNoTable) {
  // Starts filled, so a Read that merely left the table alone would fail the test.
  Table table = std::vector<TextEntry>{{"old", "value"}};
  ASSERT_TRUE(XmlTextTable::Read(R"(<Strings><data><String key="k" text="v"/></data></Strings>)", table));
  EXPECT_FALSE(table.has_value());
}

TEST(XmlTextTable, MalformedDocumentsAreLoggedErrors) {
  // In order: empty input, a closing tag that skips <data>, a <String> that is never closed, and
  // text with no element.
  const char* cases[] = {
      "",
      "<LocalizationText><data></LocalizationText>",
      "<LocalizationText><data><String key=\"k\" text=\"v\"></data></LocalizationText>",
      "not xml at all",
  };
  for (const char* xml : cases) {
    std::vector<std::string> errors;
    auto handler = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
      if (type == LogType::Error) errors.push_back(text);
    });
    Table table;
    EXPECT_FALSE(XmlTextTable::Read(xml, table)) << xml;
    // Removed before the ASSERT below, which can leave the test early: the handler refers to the
    // errors vector of this pass.
    Log::MessageReceived().Remove(handler);
    ASSERT_EQ(errors.size(), 1u) << xml;
    EXPECT_NE(errors[0].find("XmlTextTable: malformed XML at byte"), std::string::npos) << errors[0];
  }
}

TEST(XmlTextTable, WrittenTableReadsBack) {
  // The quotes, angle brackets and ampersand need escaping inside an attribute, and the Russian
  // text checks that UTF-8 survives.
  const std::vector<TextEntry> entries = {{"Play_btn", "Play"}, {"quote", "\"<&>\""}, {"ru", "Пожалуйста"}};
  Table table;
  ASSERT_TRUE(XmlTextTable::Read(XmlTextTable::Write(entries), table));
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(*table, entries);
}

}  // namespace
}  // namespace Engine
