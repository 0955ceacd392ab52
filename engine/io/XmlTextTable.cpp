/*
 * Converts between XML and a list of key and text pairs. Read gives two answers: the return value
 * says whether the XML parsed, and the optional says whether its root was a text table. Write
 * builds the same tree that Read walks, so element and attribute names must match in both.
 */
#include "engine/io/XmlTextTable.h"

#include <cstring>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace Engine {

bool XmlTextTable::Read(std::string_view xml, std::optional<std::vector<TextEntry>>& table) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default);
  if (!parsed) {
    Log::Error("XmlTextTable: malformed XML at byte " + std::to_string(parsed.offset) + ": " + parsed.description());
    return false;
  }
  const pugi::xml_node root = document.document_element();
  if (std::strcmp(root.name(), "LocalizationText") != 0) {
    // Clears a table left by an earlier call, which would otherwise pass for this document's.
    table.reset();
    return true;
  }
  std::vector<TextEntry> entries;
  // Without a <data> element the loop has nothing to visit, so the result is an empty table, not a
  // missing one.
  for (const pugi::xml_node entry : root.child("data").children("String"))
    entries.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
  table = std::move(entries);
  return true;
}

std::string XmlTextTable::Write(const std::vector<TextEntry>& entries) {
  pugi::xml_document document;
  auto declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node data = document.append_child("LocalizationText").append_child("data");
  for (const auto& entry : entries) {
    pugi::xml_node node = data.append_child("String");
    node.append_attribute("key") = entry.key.c_str();
    node.append_attribute("text") = entry.text.c_str();
  }
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace Engine
