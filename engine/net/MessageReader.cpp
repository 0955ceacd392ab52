/*
 * Turns received bytes into a checked msgpack tree, then into typed values. Parse() tests size and
 * version, unpacks into a handle the reader owns, and sets the field count last; Field() then
 * hands out references into that tree for the typed reads. Value, table and array reads call one
 * another, passing on a depth that bounds the nesting. A refused read can leave its output partly
 * filled, so the output counts only when the read returns true.
 */
#include "engine/net/MessageReader.h"

#include <cmath>
#include <limits>

#include "engine/net/MessageWriter.h"
#include "engine/net/NetConstants.h"

namespace Engine::Net {
namespace {

// Field() returns a reference, so the nil it gives for a missing field must outlive the call.
const msgpack::object kNil;

// Strings and binaries are copied into the handle's zone: the packet buffer is freed
// right after parsing.
bool CopyAlways(msgpack::type::object_type, std::size_t, void*) { return false; }

bool ReadValueAt(const msgpack::object& object, PropertyValue& out, std::size_t depth);

// Values are read one level deeper than their table. Keys must be non-empty strings of at most
// kMaxNameLength bytes; when a key occurs twice, the last value wins.
bool ReadTableAt(const msgpack::object& object, PropertyTable& out, std::size_t depth) {
  if (object.type != msgpack::type::MAP) return false;
  out.clear();
  for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
    const auto& kv = object.via.map.ptr[i];
    std::string key;
    PropertyValue value;
    if (!ReadString(kv.key, key, kMaxNameLength) || key.empty()) return false;
    if (!ReadValueAt(kv.val, value, depth + 1)) return false;
    out[std::move(key)] = std::move(value);
  }
  return true;
}

bool ReadArrayAt(const msgpack::object& object, PropertyArray& out, std::size_t depth) {
  if (object.type != msgpack::type::ARRAY) return false;
  out.clear();
  out.reserve(object.via.array.size);
  for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
    PropertyValue value;
    if (!ReadValueAt(object.via.array.ptr[i], value, depth + 1)) return false;
    out.push_back(std::move(value));
  }
  return true;
}

bool ReadValueAt(const msgpack::object& object, PropertyValue& out, std::size_t depth) {
  // The public reads start at depth 1 and each level of items adds one. With kMaxDepth at 8, a
  // number inside seven nested arrays is at depth 8 and passes, while an eighth array is accepted
  // only when empty.
  if (depth > kMaxDepth) return false;
  switch (object.type) {
    case msgpack::type::NIL: out = PropertyValue(); return true;
    case msgpack::type::BOOLEAN: out = PropertyValue(object.via.boolean); return true;
    case msgpack::type::POSITIVE_INTEGER:
      // The unpacked object does not keep the sender's integer width, so the value decides:
      // 2147483647 becomes an int, 2147483648 a 64-bit integer, and anything above the signed
      // 64-bit range is refused.
      if (object.via.u64 <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        out = PropertyValue(static_cast<int>(object.via.u64));
      else if (object.via.u64 <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        out = PropertyValue(static_cast<std::int64_t>(object.via.u64));
      else return false;
      return true;
    case msgpack::type::NEGATIVE_INTEGER:
      if (object.via.i64 >= std::numeric_limits<std::int32_t>::min())
        out = PropertyValue(static_cast<int>(object.via.i64));
      else out = PropertyValue(object.via.i64);
      return true;
    case msgpack::type::FLOAT32:
      // msgpack holds both float widths in f64; narrowing here restores the float kind.
      if (!std::isfinite(static_cast<float>(object.via.f64))) return false;
      out = PropertyValue(static_cast<float>(object.via.f64));
      return true;
    case msgpack::type::FLOAT64:
      if (!std::isfinite(object.via.f64)) return false;
      out = PropertyValue(object.via.f64);
      return true;
    case msgpack::type::STR: {
      std::string s;
      if (!ReadString(object, s, kMaxStringBytes)) return false;
      out = PropertyValue(std::move(s));
      return true;
    }
    case msgpack::type::EXT: {
      if (object.via.ext.type() != kLongExtensionType || object.via.ext.size != 8) return false;
      std::uint64_t bits = 0;
      // Bytes come most significant first. The cast to unsigned stops a byte such as 0xff from
      // sign-extending over the bits already gathered.
      for (std::uint32_t i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<std::uint8_t>(object.via.ext.data()[i]);
      out = PropertyValue(static_cast<std::int64_t>(bits));
      return true;
    }
    case msgpack::type::ARRAY: {
      PropertyArray items;
      if (!ReadArrayAt(object, items, depth)) return false;
      out = PropertyValue(std::move(items));
      return true;
    }
    case msgpack::type::MAP: {
      PropertyTable table;
      if (!ReadTableAt(object, table, depth)) return false;
      out = PropertyValue(std::move(table));
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool MessageReader::Parse(const void* data, std::size_t size, std::string& error, std::size_t maxSize) {
  const auto* bytes = static_cast<const char*>(data);
  // Two bytes are the least that can hold the version and a msgpack object. Testing this first
  // also keeps bytes[0] from being read in an empty buffer.
  if (size < 2) return error = "truncated packet", false;
  if (size > maxSize) return error = "oversized packet", false;
  if (static_cast<std::uint8_t>(bytes[0]) != kProtocolVersion)
    return error = "protocol version " + std::to_string(static_cast<std::uint8_t>(bytes[0])), false;
  const msgpack::unpack_limit limit(kMaxArrayItems, kMaxMapItems, kMaxStringBytes, kMaxBinaryBytes, kMaxBinaryBytes,
                                    kMaxDepth);
  // Unpacking starts after the version byte and moves offset past one object, so a final offset
  // other than size means extra bytes.
  std::size_t offset = 1;
  try {
    _handle = msgpack::unpack(bytes, size, offset, &CopyAlways, nullptr, limit);
  } catch (const std::exception& e) {
    return error = std::string("malformed msgpack: ") + e.what(), false;
  }
  if (offset != size) return error = "trailing bytes", false;
  const msgpack::object& root = _handle.get();
  if (root.type != msgpack::type::ARRAY || root.via.array.size == 0) return error = "not a message array", false;
  const msgpack::object& type = root.via.array.ptr[0];
  // Checked before the cast because the enum has eight bits: 257 would otherwise wrap to 1 and
  // pass as Hello.
  if (type.type != msgpack::type::POSITIVE_INTEGER || type.via.u64 > 255) return error = "bad message type", false;
  _type = static_cast<MessageType>(type.via.u64);
  if (!IsClientMessage(_type) && !IsServerMessage(_type))
    return error = "unknown message type " + std::to_string(type.via.u64), false;
  _fieldCount = root.via.array.size - 1;
  return true;
}

// Item 0 of the array is the type, so Field(0) is item 1. The reference points into the handle and
// is good only until the reader is destroyed or parses another packet.
const msgpack::object& MessageReader::Field(std::size_t index) const {
  if (index >= _fieldCount) return kNil;
  return _handle.get().via.array.ptr[index + 1];
}

bool ReadInt(const msgpack::object& object, std::int64_t& out) {
  if (object.type == msgpack::type::POSITIVE_INTEGER) {
    if (object.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(object.via.u64);
    return true;
  }
  if (object.type == msgpack::type::NEGATIVE_INTEGER) return out = object.via.i64, true;
  return false;
}

// Reads through the 64-bit overload and then checks the range, so 2147483648 is refused instead of
// wrapping; out keeps its old value on failure.
bool ReadInt(const msgpack::object& object, int& out) {
  std::int64_t wide = 0;
  if (!ReadInt(object, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(wide);
  return true;
}

bool ReadBool(const msgpack::object& object, bool& out) {
  if (object.type != msgpack::type::BOOLEAN) return false;
  out = object.via.boolean;
  return true;
}

// Integers are refused, since MessageWriter::Float writes even whole numbers in float form.
// Finiteness is tested after narrowing, when out is already written.
bool ReadFloat(const msgpack::object& object, float& out) {
  if (object.type != msgpack::type::FLOAT32 && object.type != msgpack::type::FLOAT64) return false;
  out = static_cast<float>(object.via.f64);
  return std::isfinite(out);
}

bool ReadString(const msgpack::object& object, std::string& out, std::size_t maxBytes) {
  if (object.type != msgpack::type::STR || object.via.str.size > maxBytes) return false;
  out.assign(object.via.str.ptr, object.via.str.size);
  return true;
}

bool ReadBytes(const msgpack::object& object, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
  if (object.type != msgpack::type::BIN || object.via.bin.size > maxBytes) return false;
  out.assign(object.via.bin.ptr, object.via.bin.ptr + object.via.bin.size);
  return true;
}

// The caller must provide room for count floats.
bool ReadFloats(const msgpack::object& object, float* out, std::size_t count) {
  if (object.type != msgpack::type::ARRAY || object.via.array.size != count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!ReadFloat(object.via.array.ptr[i], out[i])) return false;
  return true;
}

bool ReadValue(const msgpack::object& object, PropertyValue& out) { return ReadValueAt(object, out, 1); }
bool ReadTable(const msgpack::object& object, PropertyTable& out) { return ReadTableAt(object, out, 1); }
bool ReadArray(const msgpack::object& object, PropertyArray& out) { return ReadArrayAt(object, out, 1); }

}  // namespace Engine::Net
