/*
 * Appends one message to a growing buffer: the constructor writes the version byte, the array
 * header and the type, and each typed call adds the next value and returns the writer for
 * chaining. Floats and doubles put their bytes in the buffer directly, the rest goes through the
 * msgpack packer. Value(), Table() and Array() call one another for nested properties. The fields
 * are not counted, so callers must write exactly as many as they announced.
 */
#include "engine/net/MessageWriter.h"

#include <cstring>

#include "engine/net/NetConstants.h"

namespace Engine::Net {

MessageWriter::MessageWriter(MessageType type, std::uint32_t fieldCount) : _packer(_buffer) {
  const char version = static_cast<char>(kProtocolVersion);
  _buffer.write(&version, 1);
  // One more for the type. If too few fields follow, the reader finds the packet malformed; if too
  // many, it finds trailing bytes.
  _packer.pack_array(fieldCount + 1);
  _packer.pack_uint8(static_cast<std::uint8_t>(type));
}

MessageWriter& MessageWriter::Int(std::int64_t value) {
  // Packs in the shortest form, so a reader of property values picks the integer width from the
  // value alone.
  _packer.pack_int64(value);
  return *this;
}

MessageWriter& MessageWriter::Long(std::int64_t value) {
  // msgpack keeps only the smallest integer form, so a long travels as an extension of
  // eight big-endian bytes and reads back as a long whatever its value.
  char bytes[8];
  auto bits = static_cast<std::uint64_t>(value);
  // Fills from the last byte backwards: 5 becomes seven zero bytes and then 05.
  for (int i = 7; i >= 0; --i, bits >>= 8) bytes[i] = static_cast<char>(bits & 0xff);
  _packer.pack_ext(8, kLongExtensionType);
  _packer.pack_ext_body(bytes, 8);
  return *this;
}

MessageWriter& MessageWriter::Bool(bool value) {
  value ? _packer.pack_true() : _packer.pack_false();
  return *this;
}

// msgpack-c packs whole-numbered floats as integers; a property float must stay a float,
// so floats and doubles are written in their own forms here.
MessageWriter& MessageWriter::Float(float value) {
  // 1.5f has the bits 0x3fc00000 and goes out as ca 3f c0 00 00, where ca marks a 32-bit float.
  // Writing beside the packer keeps the order, because the packer holds nothing back.
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  char bytes[5] = {static_cast<char>(0xca)};
  for (int i = 4; i >= 1; --i, bits >>= 8) bytes[i] = static_cast<char>(bits & 0xff);
  _buffer.write(bytes, sizeof(bytes));
  return *this;
}

MessageWriter& MessageWriter::Double(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  char bytes[9] = {static_cast<char>(0xcb)};
  for (int i = 8; i >= 1; --i, bits >>= 8) bytes[i] = static_cast<char>(bits & 0xff);
  _buffer.write(bytes, sizeof(bytes));
  return *this;
}

MessageWriter& MessageWriter::String(std::string_view value) {
  _packer.pack_str(static_cast<std::uint32_t>(value.size()));
  _packer.pack_str_body(value.data(), static_cast<std::uint32_t>(value.size()));
  return *this;
}

MessageWriter& MessageWriter::Bytes(const void* data, std::size_t size) {
  _packer.pack_bin(static_cast<std::uint32_t>(size));
  _packer.pack_bin_body(static_cast<const char*>(data), static_cast<std::uint32_t>(size));
  return *this;
}

MessageWriter& MessageWriter::Nil() {
  _packer.pack_nil();
  return *this;
}

MessageWriter& MessageWriter::Value(const PropertyValue& value) {
  struct Packer {
    MessageWriter& w;
    void operator()(std::monostate) const { w.Nil(); }
    void operator()(bool v) const { w.Bool(v); }
    // Goes out as a plain integer, unlike the 64-bit overload, whose extension form tells the
    // reader it was a long.
    void operator()(std::int32_t v) const { w._packer.pack_int32(v); }
    void operator()(std::int64_t v) const { w.Long(v); }
    void operator()(float v) const { w.Float(v); }
    void operator()(double v) const { w.Double(v); }
    void operator()(const std::string& v) const { w.String(v); }
    void operator()(const PropertyArray& v) const { w.Array(v); }
    void operator()(const PropertyTable& v) const { w.Table(v); }
  };
  std::visit(Packer{*this}, value.Value());
  return *this;
}

MessageWriter& MessageWriter::Table(const PropertyTable& table) {
  _packer.pack_map(static_cast<std::uint32_t>(table.size()));
  for (const auto& [key, value] : table) {
    String(key);
    Value(value);
  }
  return *this;
}

MessageWriter& MessageWriter::Array(const PropertyArray& items) {
  _packer.pack_array(static_cast<std::uint32_t>(items.size()));
  for (const auto& item : items) Value(item);
  return *this;
}

MessageWriter& MessageWriter::ArrayHeader(std::uint32_t count) {
  _packer.pack_array(count);
  return *this;
}

MessageWriter& MessageWriter::MapHeader(std::uint32_t count) {
  // Counts pairs: after a header of 2 the caller writes key, value, key, value.
  _packer.pack_map(count);
  return *this;
}

}  // namespace Engine::Net
