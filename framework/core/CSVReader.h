#pragma once
// CSVReader: the older comma-separated text tables. The first line names the columns; each
// further line with a non-empty first cell is a row. Cells lose their outer double quotes and
// every backslash, and read as a 32-bit integer, else a float, else text.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ORBEX::Localization {

class CSVReader {
 public:
  using Value = std::variant<int, float, std::string>;
  using Row = std::map<std::string, Value>;

  // CR LF, LF CR, LF or CR.
  static constexpr const char* LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
  // A comma followed by an even number of double quotes: one outside quotes.
  static constexpr const char* SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";

  static std::vector<Row> Read(const std::string& data);
  // A cell as text: integers in decimal, floats in their shortest form (1.5).
  static std::string ToText(const Value& value);
};

}  // namespace ORBEX::Localization
