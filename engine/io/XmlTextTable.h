#pragma once
// XmlTextTable: the XML form of a text table, read through pugixml.
//
//   <LocalizationText>
//     <data>
//       <String key="Play_btn" text="Play" />
//     </data>
//   </LocalizationText>
//
// Entries keep file order; elements inside <data> with another name are skipped, as are
// other children of the root; a missing attribute reads as empty text. No DTD or external
// entity is ever loaded.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextEntry {
  std::string key;
  std::string text;
  friend bool operator==(const TextEntry&, const TextEntry&) = default;
};

class XmlTextTable {
 public:
  // Malformed XML: false, logged with the parser's reason and offset. A well-formed document
  // whose root is not <LocalizationText>: true with no table. Otherwise true with the entries.
  [[nodiscard]] static bool Read(std::string_view xml, std::optional<std::vector<TextEntry>>& table);
  static std::string Write(const std::vector<TextEntry>& entries);
};

}  // namespace Engine
