#pragma once
// MessageWriter: builds one packet: the protocol version byte, then a msgpack array of the
// message type and `fieldCount` fields written in order with the typed calls.
#include <cstdint>
#include <string_view>

#include <msgpack.hpp>

#include "engine/net/MessageType.h"
#include "engine/net/PropertyValue.h"

namespace Engine::Net {

inline constexpr std::int8_t kLongExtensionType = 1;

class MessageWriter {
 public:
  MessageWriter(MessageType type, std::uint32_t fieldCount);
  MessageWriter(const MessageWriter&) = delete;
  MessageWriter& operator=(const MessageWriter&) = delete;

  MessageWriter& Int(std::int64_t value);
  MessageWriter& Long(std::int64_t value);  // a property long: keeps its kind on the wire
  MessageWriter& Bool(bool value);
  MessageWriter& Float(float value);
  MessageWriter& Double(double value);
  MessageWriter& String(std::string_view value);
  MessageWriter& Bytes(const void* data, std::size_t size);
  MessageWriter& Nil();
  MessageWriter& Value(const PropertyValue& value);
  MessageWriter& Table(const PropertyTable& table);
  MessageWriter& Array(const PropertyArray& items);
  // Header of an array or map whose items the caller writes next.
  MessageWriter& ArrayHeader(std::uint32_t count);
  MessageWriter& MapHeader(std::uint32_t count);

  const char* Data() const { return _buffer.data(); }
  std::size_t Size() const { return _buffer.size(); }

 private:
  msgpack::sbuffer _buffer;
  msgpack::packer<msgpack::sbuffer> _packer;
};

}  // namespace Engine::Net
