/*
 * Checks the parsing of text tables, the lookup in them and the CSV reader beneath the oldest
 * format. The parse tests separate three outcomes: a table, a false answer for a document that
 * holds none, and an exception for one that can't be read. The lookup test fills a table by hand,
 * so it does not depend on the parsers. The last test calls CSVReader directly to fix how line
 * ends, quotes and numbers are treated.
 */
#include "framework/core/LocalizationText.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/TestWorld.h"
#include "framework/core/CSVReader.h"

using namespace ORBEX;
using namespace ORBEX::Localization;

namespace {

using Entries = std::vector<LocalTextData>;

// An empty table and no table are different results: "data": [] parses to a table with zero
// entries, whereas {} gives false and a null pointer. The rows marked false leave their entries
// empty because these are not compared.
TEST(LocalizationText, EachFormatReadsItsTableAndADocumentWithoutOneIsNoTable) {
  struct Row {
    const char* what;
    TextFormat format;
    std::string content;
    bool parsed;
    Entries entries;
  };
  const Row rows[] = {
      {"JSON",
       TextFormat::JsonSingleRoot,
       R"({"data": [{"key": "play_btn", "text": "Играть"}, {"key": "quit", "text": "Выйти", "note": "x"}], "v": 2})",
       true,
       {{"play_btn", "Играть"}, {"quit", "Выйти"}}},
      {"JSON with several roots reads the same",
       TextFormat::JsonSeveralRoot,
       R"({"data": [{"key": "a", "text": "b"}]})",
       true,
       {{"a", "b"}}},
      {"JSON entry without a text", TextFormat::JsonSingleRoot, R"({"data": [{"key": "a"}]})", true, {{"a", ""}}},
      {"JSON empty table", TextFormat::JsonSingleRoot, R"({"data": []})", true, {}},
      {"JSON without its data array", TextFormat::JsonSingleRoot, "{}", false, {}},
      {"JSON data that is no array", TextFormat::JsonSingleRoot, R"({"data": {"key": "a"}})", false, {}},
      {"JSON root that is no object", TextFormat::JsonSingleRoot, R"([{"key": "a", "text": "b"}])", false, {}},
      {"XML",
       TextFormat::XmlSingleRoot,
       R"(<?xml version="1.0" encoding="utf-8"?><LocalizationText><data><String key="play_btn" text="Играть"/>)"
       R"(<String key="quit" text="Выйти"/></data></LocalizationText>)",
       true,
       {{"play_btn", "Играть"}, {"quit", "Выйти"}}},
      {"XML with several roots reads the same",
       TextFormat::XmlSeveralRoot,
       R"(<LocalizationText><data><String key="a" text="b"/></data></LocalizationText>)",
       true,
       {{"a", "b"}}},
      {"XML entries named otherwise are no entries",
       TextFormat::XmlSingleRoot,
       R"(<LocalizationText><data><Entry key="a" text="b"/></data></LocalizationText>)",
       true,
       {}},
      {"XML record of another type",
       TextFormat::XmlSingleRoot,
       R"(<OtherRecord><data><String key="a" text="b"/></data></OtherRecord>)",
       false,
       {}},
      {"CSV is read for the language's column",
       TextFormat::Obsolete,
       "Keys,English,Russian\nplay_btn, Play ,Играть\nquit,Quit,Выйти\n",
       true,
       {{"play_btn", "Играть"}, {"quit", "Выйти"}}},
      {"CSV without the language's column", TextFormat::Obsolete, "Keys,English\nplay_btn,Play\n", false, {}},
      {"no format", TextFormat::none, R"({"data": []})", false, {}},
  };
  for (const Row& row : rows) {
    std::shared_ptr<LocalizationText> table;
    // "Russian" matters only to the CSV rows: it selects the third column in one and is missing
    // from the header in the other.
    EXPECT_EQ(LocalizationText::TryParse(row.content, row.format, table, "Russian"), row.parsed) << row.what;
    // The return value and the pointer must agree, so a caller may rely on either.
    EXPECT_EQ(table != nullptr, row.parsed) << row.what;
    if (table) {
      EXPECT_EQ(table->data, row.entries) << row.what;
    }
  }
}

// The first document is cut off before its closing brackets, the second has a number as key, the
// third a string in place of an entry object, and the fourth an unclosed String element. The
// second and third are valid JSON, so their errors come from the entry checks and not from the
// JSON parser. The table must stay null in each case.
TEST(LocalizationText, AMalformedDocumentIsAnErrorOfTheReader) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  const std::pair<TextFormat, const char*> rows[] = {
      {TextFormat::JsonSingleRoot, R"({"data": [{"key": "a", "text": "b"})"},
      {TextFormat::JsonSingleRoot, R"({"data": [{"key": 7, "text": "b"}]})"},
      {TextFormat::JsonSingleRoot, R"({"data": ["a"]})"},
      {TextFormat::XmlSingleRoot, R"(<LocalizationText><data><String key="a" text="b"></data>)"},
  };
  for (const auto& [format, content] : rows) {
    std::shared_ptr<LocalizationText> table;
    EXPECT_THROW(LocalizationText::TryParse(content, format, table, "English"), std::runtime_error) << content;
    EXPECT_EQ(table, nullptr) << content;
  }
}

// The document declares an external entity that points to a file written by this test and uses it
// as an entry's text. The file's content must not turn up in the table.
TEST(LocalizationText, XmlLoadsNoDocumentTypeAndNoExternalEntity) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  world.WriteData("secret.txt", "top secret");
  const std::string content =
      R"(<?xml version="1.0"?><!DOCTYPE LocalizationText [<!ENTITY leak SYSTEM "file://)" +
      (world.DataDir() / "secret.txt").string() +
      R"(">]><LocalizationText><data><String key="a" text="&leak;"/></data></LocalizationText>)";
  std::shared_ptr<LocalizationText> table;
  // Both refusing the document and reading it without the entity's content are accepted, so the
  // exception is swallowed and the table is checked only if there is one.
  try {
    LocalizationText::TryParse(content, TextFormat::XmlSingleRoot, table, "English");
  } catch (const std::runtime_error&) {
  }
  if (table) {
    for (const auto& entry : table->data) EXPECT_EQ(entry.text.find("top secret"), std::string::npos);
  }
}

TEST(LocalizationText, KeysMatchExactlyTheFirstDuplicateWinsAndAMissFallsBack) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  LocalizationText table;
  // The third entry repeats the first key, so a lookup that took the last match would return
  // "Second".
  table.data = {{"play_btn", "Play"}, {"quit", "Quit"}, {"play_btn", "Second"}};
  const struct {
    const char* key;
    const char* defVal;
    const char* expected;
  } rows[] = {
      {"play_btn", "", "Play"}, {"Play_btn", "Default", "Default"},
      {"quit", "x", "Quit"},    {"missing", "Default", "Default"},
      {"missing", "", "####"},
  };
  for (const auto& row : rows) EXPECT_EQ(table(row.key, row.defVal), row.expected) << row.key;
  // Five lookups, one log entry: a miss with a default, such as "Play_btn" in the wrong case,
  // stays silent, and only the miss with an empty default is reported.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"ORBEX Localization ► Text with key 'missing'  does not exist ."});
}

TEST(CSVReader, CellsLoseQuotesAndBackslashesAndReadAsNumbersWhereTheyCan) {
  // The rows end in CR LF, LF CR, CR and LF in turn, and the last has no line end at all. The
  // doubled backslashes are C++ escapes, so the reader gets C:\dir.
  const auto rows = CSVReader::Read("Keys,Value,Quoted\r\n"    // CR LF
                                    "price,1.50,\"1.50\"\n\r"  // LF CR
                                    "count,7,\"a, b\"\r"       // CR
                                    "path,C:\\dir,\"x\\\"\n"   // LF
                                    ",skipped,row\n"
                                    "last,only");
  // Five rows follow the header, but the one with an empty first cell is dropped, which leaves
  // four.
  ASSERT_EQ(rows.size(), 4u);
  // The value 1.5 has an exact binary form, so comparing floats for equality works here. Quotes do
  // not keep a number as text: the quoted cell is a float too.
  EXPECT_EQ(std::get<float>(rows[0].at("Value")), 1.5f);
  EXPECT_EQ(std::get<float>(rows[0].at("Quoted")), 1.5f);
  // The number is formatted anew, so the trailing zero of 1.50 is gone.
  EXPECT_EQ(CSVReader::ToText(rows[0].at("Value")), "1.5");
  EXPECT_EQ(std::get<int>(rows[1].at("Value")), 7);
  // A comma inside quotes belongs to the cell and does not split it.
  EXPECT_EQ(std::get<std::string>(rows[1].at("Quoted")), "a, b");
  EXPECT_EQ(std::get<std::string>(rows[2].at("Value")), "C:dir");
  // The backslash before the closing quote does not escape it; both characters are removed and x
  // remains.
  EXPECT_EQ(std::get<std::string>(rows[2].at("Quoted")), "x");
  EXPECT_EQ(std::get<std::string>(rows[3].at("Value")), "only");
  // A row shorter than the header has no entry for the missing column, so at() would throw there
  // and contains must be asked first.
  EXPECT_FALSE(rows[3].contains("Quoted"));
  // A header alone gives no rows, which is why ParseCsv answers false for such a file.
  EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
}

}  // namespace
