/*
 * Turns comma-separated text into rows keyed by column name, and cells back into text. Read cuts
 * the text into lines, the lines into cells, and passes each cell through ReadCell. Lines are cut
 * first, so a line break inside quotes still ends the row. Header names skip ReadCell and keep
 * their quotes.
 */
#include "framework/core/CSVReader.h"

#include <algorithm>
#include <charconv>
#include <regex>

namespace ORBEX::Localization {
namespace {

// Index -1 selects the text between the matches. A trailing separator adds no empty last piece.
std::vector<std::string> Split(const std::string& text, const std::regex& separator) {
  return {std::sregex_token_iterator(text.begin(), text.end(), separator, -1), std::sregex_token_iterator()};
}

// A number must fill the whole cell: 12 is an integer, 1.5 a float, 12px text. 3000000000
// overflows int and becomes a float.
CSVReader::Value ReadCell(std::string cell) {
  const std::size_t first = cell.find_first_not_of('"');
  const std::size_t last = cell.find_last_not_of('"');
  cell = first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
  std::erase(cell, '\\');
  const char* begin = cell.data();
  const char* end = begin + cell.size();
  if (cell.empty()) return cell;
  int number = 0;
  if (auto [ptr, ec] = std::from_chars(begin, end, number); ec == std::errc() && ptr == end) return number;
  float real = 0;
  if (auto [ptr, ec] = std::from_chars(begin, end, real); ec == std::errc() && ptr == end) return real;
  return cell;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& data) {
  static const std::regex lines(LINE_SPLIT_RE);
  static const std::regex cells(SPLIT_RE);
  std::vector<Row> rows;
  const std::vector<std::string> text = Split(data, lines);
  if (text.size() < 2) return rows;
  const std::vector<std::string> header = Split(text[0], cells);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const std::vector<std::string> values = Split(text[i], cells);
    if (values.empty() || values[0].empty()) continue;
    Row row;
    // A short line leaves its last columns out of the row, and extra cells are dropped.
    for (std::size_t j = 0; j < std::min(header.size(), values.size()); ++j) row[header[j]] = ReadCell(values[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string CSVReader::ToText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  char buffer[32];
  const auto result = std::holds_alternative<int>(value)
                          ? std::to_chars(buffer, buffer + sizeof buffer, std::get<int>(value))
                          : std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
  return std::string(buffer, result.ptr);
}

}  // namespace ORBEX::Localization
