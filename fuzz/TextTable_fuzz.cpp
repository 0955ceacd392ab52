// Feeds bytes to the readers that text tables go through: the JSON record reader (a table
// {"data": [{"key": .., "text": ..}]} and a record with a field of every kind, in both
// forms) and the XML text table reader. Whatever a reader accepts must write back and read
// again to the same value. The localization text-table reader joins this target when it
// exists, so one corpus covers both layers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/XmlTextTable.h"

using namespace Engine;

namespace {

struct TableEntry {
  std::string key;
  std::string text;
  static void JsonFields(auto& field) {
    field("key", &TableEntry::key);
    field("text", &TableEntry::text);
  }
};

struct TableFile {
  std::vector<TableEntry> data;
  static void JsonFields(auto& field) { field("data", &TableFile::data); }
};

enum class Level : std::int16_t { Low = 0, High = 1 };

struct Everything {
  bool flag = false;
  std::int8_t tiny = 0;
  std::uint16_t port = 0;
  int whole = 0;
  std::int64_t wide = 0;
  std::uint64_t huge = 0;
  float ratio = 0;
  double exact = 0;
  std::string name;
  Level level = Level::Low;
  std::vector<int> list;
  std::map<std::string, float> byName;
  std::map<int, std::string> byNumber;
  nlohmann::ordered_map<std::string, int> ordered;
  std::optional<TableEntry> maybe;
  std::shared_ptr<TableFile> shared;
  std::unique_ptr<std::vector<double>> owned;
  nlohmann::ordered_json raw;
  static void JsonFields(auto& field) {
    field("flag", &Everything::flag);
    field("tiny", &Everything::tiny);
    field("port", &Everything::port);
    field("whole", &Everything::whole);
    field("wide", &Everything::wide);
    field("huge", &Everything::huge);
    field("ratio", &Everything::ratio);
    field("exact", &Everything::exact);
    field("name", &Everything::name);
    field("level", &Everything::level);
    field("list", &Everything::list);
    field("byName", &Everything::byName);
    field("byNumber", &Everything::byNumber);
    field("ordered", &Everything::ordered);
    field("maybe", &Everything::maybe);
    field("shared", &Everything::shared);
    field("owned", &Everything::owned);
    field("raw", &Everything::raw);
  }
};

// Read, write, read again: the second text must equal the first written one.
template <typename T>
void CheckJson(std::string_view input, JsonForm form) {
  T value{};
  std::string error;
  if (!Json::TryRead(input, value, form, error)) return;
  const std::string written = Json::Write(value, form);
  T again{};
  if (!Json::TryRead(written, again, form, error) || Json::Write(again, form) != written) std::abort();
}

void CheckXml(std::string_view input) {
  std::optional<std::vector<TextEntry>> table;
  if (!XmlTextTable::Read(input, table) || !table) return;
  const std::string written = XmlTextTable::Write(*table);
  std::optional<std::vector<TextEntry>> again;
  if (!XmlTextTable::Read(written, again) || again != table) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Log::SetEcho(false), true);  // malformed XML logs
  (void)quiet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (JsonForm form : {JsonForm::Game, JsonForm::Engine}) {
    CheckJson<TableFile>(input, form);
    CheckJson<Everything>(input, form);
  }
  CheckXml(input);
  return 0;
}
