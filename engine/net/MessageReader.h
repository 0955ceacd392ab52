#pragma once
// MessageReader: checks and opens one received packet. Parse() refuses anything but exactly
// one msgpack array of this protocol version whose first item is a known message type,
// unpacked within the limits of NetConstants.h. The typed reads check each field's kind
// and size; bytes from the network never reach the caller unchecked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "engine/net/MessageType.h"
#include "engine/net/NetConstants.h"
#include "engine/net/PropertyValue.h"

namespace Engine::Net {

class MessageReader {
 public:
  // False with the reason when the bytes are not a well-formed message. A message joined
  // from fragments may be larger than one packet.
  bool Parse(const void* data, std::size_t size, std::string& error, std::size_t maxSize = kMaxPacketSize);

  MessageType Type() const { return _type; }
  std::size_t FieldCount() const { return _fieldCount; }  // fields after the type
  // The field, or a nil object past the end (so reads of a missing field fail cleanly).
  const msgpack::object& Field(std::size_t index) const;

 private:
  msgpack::object_handle _handle;
  MessageType _type = MessageType::Hello;
  std::size_t _fieldCount = 0;
};

// Typed reads of one msgpack object: false when its kind or size is wrong. Floats must be
// finite: a NaN or an infinity from a peer would spread through every copy of a pose.
bool ReadInt(const msgpack::object& object, std::int64_t& out);
bool ReadInt(const msgpack::object& object, int& out);
bool ReadBool(const msgpack::object& object, bool& out);
bool ReadFloat(const msgpack::object& object, float& out);
bool ReadString(const msgpack::object& object, std::string& out, std::size_t maxBytes);
bool ReadBytes(const msgpack::object& object, std::vector<std::uint8_t>& out, std::size_t maxBytes);
bool ReadFloats(const msgpack::object& object, float* out, std::size_t count);  // exactly count
bool ReadValue(const msgpack::object& object, PropertyValue& out);
bool ReadTable(const msgpack::object& object, PropertyTable& out);
bool ReadArray(const msgpack::object& object, PropertyArray& out);

}  // namespace Engine::Net
