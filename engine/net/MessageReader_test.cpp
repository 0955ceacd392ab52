/*
 * Feeds the reader hand-made bytes and packets built by MessageWriter. One test breaks a packet in
 * a different way per row and checks that the error names the expected reason; another sends a
 * property table through both classes and compares kinds as well as values; the last parses a good
 * packet and asks for the wrong type or size of its fields.
 */
#include "engine/net/MessageReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/MessageWriter.h"
#include "engine/net/NetConstants.h"

namespace Engine::Net {
namespace {

std::string Bytes(const MessageWriter& w) { return std::string(w.Data(), w.Size()); }

// Takes ints so that bytes above 0x7f can be listed without a narrowing error.
std::string Raw(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

struct BadPacket {
  const char* name;
  std::string bytes;
  const char* reason;  // part of the error text
};

// The expected reason depends on the order of checks in Parse(): the oversized row is filled with
// 0x01, which is not the protocol version, yet size is tested first. In the raw rows, 0x92 0x07
// opens a two-item array of type SetProperties, and 0x30 is 48, which lies in the gap between
// client and server types.
TEST(MessageReader, RefusesMalformedPackets) {
  MessageWriter good(MessageType::JoinLobby, 0);
  std::string wrongVersion = Bytes(good);
  wrongVersion[0] = static_cast<char>(kProtocolVersion + 1);
  std::string trailing = Bytes(good) + "x";
  const int v = kProtocolVersion;
  const std::vector<BadPacket> cases = {
      {"empty", "", "truncated"},
      {"version only", Raw({v}), "truncated"},
      {"oversized", std::string(kMaxPacketSize + 1, '\x01'), "oversized"},
      {"wrong version", wrongVersion, "protocol version"},
      {"cut in the middle", Raw({v, 0x92, 0x07}), "malformed"},
      {"not an array", Raw({v, 0x07}), "not a message array"},
      {"empty array", Raw({v, 0x90}), "not a message array"},
      {"type is a string", Raw({v, 0x91, 0xa1, 'x'}), "bad message type"},
      {"unknown type", Raw({v, 0x91, 0x30}), "unknown message type"},
      // array32 header claiming 4 billion items: refused by the unpack limit, not allocated
      {"huge array header", Raw({v, 0xdd, 0xff, 0xff, 0xff, 0xff}), "malformed"},
      {"huge map header", Raw({v, 0x92, 0x07, 0xdf, 0x7f, 0xff, 0xff, 0xff}), "malformed"},
      {"huge string header", Raw({v, 0x92, 0x07, 0xdb, 0x7f, 0xff, 0xff, 0xff}), "malformed"},
      {"too deep", Raw({v, 0x92, 0x07, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x90}), "malformed"},
      {"trailing bytes", trailing, "trailing"},
  };
  for (const auto& c : cases) {
    MessageReader reader;
    std::string error;
    EXPECT_FALSE(reader.Parse(c.bytes.data(), c.bytes.size(), error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(MessageReader, PropertiesKeepTheirKindThroughTheWire) {
  // The long 5 and the float 3.0f would come back as ints if packed as plain msgpack integers; the
  // writer's own forms for longs and floats prevent that.
  const PropertyTable table{
      {"flag", true},
      {"int", -7},
      {"small long", std::int64_t{5}},
      {"big long", std::int64_t{1} << 40},
      {"float", 1.5f},
      {"whole float", 3.0f},
      {"double", 2.25},
      {"text", "héllo"},
      {"list", PropertyArray{1, "two", PropertyArray{3.0f}}},
      {"nested", PropertyTable{{"a", PropertyTable{{"b", false}}}}},
  };
  MessageWriter w(MessageType::SetProperties, 2);
  w.Int(0).Table(table);
  MessageReader reader;
  std::string error;
  ASSERT_TRUE(reader.Parse(w.Data(), w.Size(), error)) << error;
  EXPECT_EQ(reader.Type(), MessageType::SetProperties);
  PropertyTable back;
  ASSERT_TRUE(ReadTable(reader.Field(1), back));
  EXPECT_EQ(back, table);
  // Kinds are tested on their own, so the result does not hang on how equality treats them.
  EXPECT_TRUE(back["small long"].Is<std::int64_t>());
  EXPECT_TRUE(back["int"].Is<std::int32_t>());
  EXPECT_TRUE(back["whole float"].Is<float>());
}

TEST(MessageReader, TypedReadsRefuseWrongKindsAndSizes) {
  MessageWriter w(MessageType::Hello, 4);
  // A string of 65 bytes is within the unpack limit of 4096, so Parse() succeeds and the refusal
  // comes from ReadString().
  w.String(std::string(kMaxNameLength + 1, 'n')).Int(3).Float(1.0f).Nil();
  MessageReader reader;
  std::string error;
  ASSERT_TRUE(reader.Parse(w.Data(), w.Size(), error));
  std::string s;
  int i = 0;
  bool b = false;
  float f[3];
  EXPECT_FALSE(ReadString(reader.Field(0), s, kMaxNameLength));
  EXPECT_FALSE(ReadString(reader.Field(1), s, kMaxNameLength));
  EXPECT_FALSE(ReadBool(reader.Field(2), b));
  EXPECT_FALSE(ReadFloats(reader.Field(2), f, 3));
  EXPECT_FALSE(ReadInt(reader.Field(3), i));
  EXPECT_FALSE(ReadInt(reader.Field(9), i)) << "a missing field reads as nil";
}

}  // namespace
}  // namespace Engine::Net
