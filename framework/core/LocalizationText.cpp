/*
 * Turns a document into a table of key/text pairs and looks texts up in it. TryParse picks the
 * reader by format; the JSON and XML readers ignore the language key, while the CSV one uses it to
 * choose its column. A reader builds the table aside and hands it over only when complete.
 */
#include "framework/core/LocalizationText.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/XmlTextTable.h"
#include "framework/core/CSVReader.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Localization {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

// Text of nothing but white space gives an empty string. For " Play " first is 1 and the last kept
// character is at 4, so 4 - 1 + 1 = 4 characters remain.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// A missing or null member counts as empty text; a member of another type throws, with the entry's
// index in the message.
std::string StringMember(const nlohmann::json& entry, const char* name, std::size_t index) {
  const auto member = entry.find(name);
  if (member == entry.end() || member->is_null()) return {};
  if (!member->is_string())
    throw std::runtime_error("data[" + std::to_string(index) + "]." + name + " is not a string");
  return member->get<std::string>();
}

bool ParseJson(const std::string& content, std::shared_ptr<LocalizationText>& result) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(content);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(std::string("malformed JSON: ") + e.what());
  }
  // Only an object is searched for "data"; the test below rejects other roots before data is
  // dereferenced.
  const auto data = root.is_object() ? root.find("data") : root.end();
  if (!root.is_object() || data == root.end() || !data->is_array()) return false;
  auto table = std::make_shared<LocalizationText>();
  for (std::size_t i = 0; i < data->size(); ++i) {
    const nlohmann::json& entry = (*data)[i];
    if (!entry.is_object()) throw std::runtime_error("data[" + std::to_string(i) + "] is not an object");
    table->data.push_back({StringMember(entry, "key", i), StringMember(entry, "text", i)});
  }
  // Assigned last, so an entry that throws halfway leaves result null instead of a partial table.
  result = std::move(table);
  return true;
}

bool ParseXml(const std::string& content, std::shared_ptr<LocalizationText>& result) {
  std::optional<std::vector<Engine::TextEntry>> entries;
  // Two different failures: false from Read is a document that can't be read, while success
  // without entries is a root that holds no table.
  if (!Engine::XmlTextTable::Read(content, entries)) throw std::runtime_error("malformed XML");
  if (!entries) return false;
  auto table = std::make_shared<LocalizationText>();
  for (auto& entry : *entries) table->data.push_back({std::move(entry.key), std::move(entry.text)});
  result = std::move(table);
  return true;
}

bool ParseCsv(const std::string& content, std::shared_ptr<LocalizationText>& result, const std::string& lang_key) {
  const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  // The first row alone decides whether the language has a column. Later rows may lack the cell
  // and then get an empty text.
  if (rows.empty() || !rows.front().contains(lang_key)) return false;
  auto table = std::make_shared<LocalizationText>();
  for (const CSVReader::Row& row : rows) {
    const auto key = row.find("Keys");
    const auto text = row.find(lang_key);
    // Cells can hold numbers, so ToText is needed; a cell written 1.50 comes out as "1.5".
    table->data.push_back({key == row.end() ? std::string() : Trimmed(CSVReader::ToText(key->second)),
                           text == row.end() ? std::string() : Trimmed(CSVReader::ToText(text->second))});
  }
  result = std::move(table);
  return true;
}

}  // namespace

// A linear search in file order, so with duplicate keys the earlier entry hides the later one.
std::string LocalizationText::operator()(const std::string& key, const std::string& defVal) const {
  for (const LocalTextData& entry : data)
    if (entry.key == key) return entry.text;
  if (!defVal.empty()) return defVal;
  ORBEXDebugExtensions::Error(ORBEXDebug::Localization, "Text with key '" + key + "'  does not exist .");
  return empty;
}

bool LocalizationText::TryParse(const std::string& content, TextFormat format,
                                std::shared_ptr<LocalizationText>& result, const std::string& lang_key) {
  // Cleared first, so neither a false answer nor an exception leaves the caller holding an older
  // table.
  result.reset();
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ParseJson(content, result);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ParseXml(content, result);
    case TextFormat::Obsolete: return ParseCsv(content, result, lang_key);
    default: return false;
  }
}

}  // namespace ORBEX::Localization
