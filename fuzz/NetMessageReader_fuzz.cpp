// Feeds one received packet to the wire decoder that the client and the room server read
// with: Parse(), then every typed read on every field (and one past the last, which reads
// as nil); binary fields are read as view updates the way transform observers read them.
// A field that reads as a property value is written again and must read back to
// the same bytes, so what the server relays is what it was sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/net/MessageReader.h"
#include "engine/net/MessageWriter.h"
#include "engine/net/NetConstants.h"
#include "engine/net/ViewStream.h"

using namespace Engine::Net;

namespace {

std::string Written(MessageType type, const PropertyValue& value) {
  MessageWriter writer(type, 1);
  writer.Value(value);
  return std::string(writer.Data(), writer.Size());
}

void CheckRoundTrip(MessageType type, const PropertyValue& value) {
  const std::string bytes = Written(type, value);
  MessageReader again;
  std::string error;
  PropertyValue back;
  if (!again.Parse(bytes.data(), bytes.size(), error) || again.FieldCount() != 1 || !ReadValue(again.Field(0), back) ||
      Written(type, back) != bytes)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MessageReader reader;
  std::string error;
  if (!reader.Parse(data, size, error)) return 0;
  (void)MessageTypeName(reader.Type());
  for (std::size_t i = 0; i <= reader.FieldCount(); ++i) {
    const msgpack::object& field = reader.Field(i);
    std::int64_t wide = 0;
    int narrow = 0;
    bool flag = false;
    float number = 0;
    std::string text;
    std::vector<std::uint8_t> bytes;
    float pose[4];
    PropertyTable table;
    PropertyArray items;
    (void)ReadInt(field, wide);
    (void)ReadInt(field, narrow);
    (void)ReadBool(field, flag);
    (void)ReadFloat(field, number);
    (void)ReadString(field, text, kMaxStringBytes);
    if (ReadBytes(field, bytes, kMaxBinaryBytes)) {
      ViewStream stream(bytes.data(), bytes.size());
      Engine::Vector3 position;
      Engine::Quaternion rotation;
      bool moving = false;
      std::int32_t frame = 0;
      while (stream.IsGood()) {
        stream.Serialize(position);
        stream.Serialize(rotation);
        stream.Serialize(moving);
        stream.Serialize(frame);
      }
    }
    (void)ReadFloats(field, pose, 3);
    (void)ReadFloats(field, pose, 4);
    (void)ReadTable(field, table);
    (void)ReadArray(field, items);
    PropertyValue value;
    if (ReadValue(field, value)) {
      (void)value.ToString();
      CheckRoundTrip(reader.Type(), value);
    }
  }
  return 0;
}
