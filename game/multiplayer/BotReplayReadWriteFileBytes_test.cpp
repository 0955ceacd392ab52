/*
 * Pins the byte format of bot replays from both sides: encoded replays are compared with bytes
 * written out by hand, and encoded or deliberately damaged buffers are decoded again. Damage is
 * placed by computing an offset from the header and sample sizes. Scaling to sixteen bits drops
 * digits and may wrap, so expected values are those after truncation and wrap. The last two tests
 * ask which samples fit and when two samples count as equal.
 */
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"

namespace Game::Scripts::BotSystem {
namespace {

using AnimationState = Character::CharacterAnimator::AnimationState;
using Bytes = std::vector<std::uint8_t>;
using Codec = BotReplayReadWriteFileBytes;

// Yaw is in degrees; pitch and roll stay 0.
BotRecordData Sample(float time, AnimationState state, Engine::Vector3 position, float yaw = 0) {
  BotRecordData sample;
  sample.time = time;
  sample.animationState = state;
  sample.transformData.position = position;
  sample.transformData.rotation = Engine::Rotation::Euler(0, yaw, 0);
  return sample;
}

// The times must rise, since decoding refuses a sample earlier than the one before it. Encoded,
// this is 6 + 3 * 15 = 51 bytes, the size the damage offsets below count on.
BotReplay ThreeSamples(int checkpoint) {
  return BotReplay{checkpoint,
                   {Sample(0.1f, AnimationState::Idle, {0, 0, 0}), Sample(0.2f, AnimationState::Run, {1, 0, 2}, 90),
                    Sample(0.35f, AnimationState::Jump, {1.5f, 2, 2.5f}, 180)}};
}

// Reads the sixteen bits as two's complement: 40000 becomes 40000 - 65536 = -25536.
std::int16_t Signed(std::uint16_t wire) { return static_cast<std::int16_t>(wire); }

TEST(BotReplayFile, LayoutIsLittleEndianCountsThenFifteenByteSamples) {
  // Four bytes of sample count and two of checkpoint make the 6; a sample is two bytes of time,
  // one of state, six of position and six of angles.
  const Bytes one = Codec::EncodeSingle(ThreeSamples(-1));
  EXPECT_EQ(one.size(), 51u) << "6 + 15 per sample";
  EXPECT_EQ(Codec::EncodeMultiple({ThreeSamples(1), ThreeSamples(2)}).size(), 106u) << "4 + two of 51";

  // The values are picked so that rounding would show: -1.26 * 10 = -12.6 must become -12, whose
  // sixteen bits are 0xFFF4, and not -13.
  BotReplay replay{4, {Sample(12.345f, AnimationState::Run, {-1.26f, 25.0f, 0.05f}, -90)}};
  // clang-format off
  const Bytes expected = {
      1, 0, 0, 0,            // one sample
      4, 0,                  // checkpoint 4
      0xD2, 0x04,            // 12.345 s -> 1234
      1,                     // Run
      0xF4, 0xFF,            // -1.26 -> -12
      0xFA, 0x00,            // 25 -> 250
      0x00, 0x00,            // 0.05 -> 0 (truncated toward zero)
      0x00, 0x00,            // no pitch
      0x8C, 0x0A,            // a yaw of -90 is written as 270 degrees: 2700
      0x00, 0x00,            // no roll
  };
  // clang-format on
  EXPECT_EQ(Codec::EncodeSingle(replay), expected);
  // Each replay keeps its single-file form behind the four-byte count, with nothing in between, so
  // the first one takes 6 + 15 = 21 bytes from byte 4.
  const Bytes several = Codec::EncodeMultiple({replay, replay});
  ASSERT_EQ(several.size(), 4 + 2 * expected.size());
  EXPECT_EQ(Bytes(several.begin(), several.begin() + 4), (Bytes{2, 0, 0, 0}));
  EXPECT_EQ(Bytes(several.begin() + 4, several.begin() + 4 + 21), expected);
}

TEST(BotReplayFile, ScaledValuesAreTruncatedToThirtyTwoBitsAndKeepTheirLowSixteen) {
  const float inf = std::numeric_limits<float>::infinity();
  // clang-format off
  struct Case { const char* what; float value; float scale; std::uint16_t wire; };
  // Scaling goes through a 32-bit integer first: 700 * 100 = 70000 leaves 70000 - 65536 = 4464.
  // Beyond that integer's range the value stops at its limit: the upper one, 0x7FFFFFFF, leaves
  // 0xFFFF and the lower one, 0x80000000, leaves 0.
  const Case cases[] = {
      {"time 12.345 s",               12.345f,  100, 1234},
      {"time 700 s wraps",            700.0f,   100, 70000 - 65536},
      {"time 655.355 s, the last",    655.355f, 100, 65535},
      {"position -1.26",              -1.26f,   10,  static_cast<std::uint16_t>(-12)},
      {"position 4000 wraps",         4000.0f,  10,  40000},
      {"not a number",                std::nanf(""), 100, 0},
      {"beyond 32 bits: the limit",   1e20f,    10,  0xFFFF},
      {"+infinity: the limit too",    inf,      100, 0xFFFF},
      {"-infinity: the lower limit",  -inf,     10,  0},
      {"below 32 bits: the limit",    -1e20f,   10,  0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Codec::ToWire(c.value, c.scale), c.wire) << c.what;
  EXPECT_EQ(Signed(Codec::ToWire(4000.0f, 10)), -25536) << "a wrapped position reads back negative";
}

TEST(BotReplayFile, ReadsBackTimesPositionsYawsStatesAndTheCheckpoint) {
  // Some values are out of range on purpose. The times go out as 1234, 4464 and 4465, which still
  // rise after the wrap, so the order check lets them through.
  BotReplay written{-1,
                    {Sample(12.345f, AnimationState::Idle, {-1.26f, 3276.7f, -3276.8f}, -90),
                     Sample(700.0f, AnimationState::Run, {4000, 0.19f, 10}, 45),
                     Sample(700.01f, AnimationState::Jump, {0, 0, 0})}};
  written.recordDatas[2].transformData.rotation = Engine::Rotation::Euler(30, 200, 10);
  const Bytes bytes = Codec::EncodeSingle(written);
  const BotReplay read = Codec::DecodeSingle(bytes.data(), bytes.size(), "test");
  EXPECT_EQ(read.checkPointIndex, -1) << "the index is widened with its sign";
  ASSERT_EQ(read.recordDatas.size(), 3u);
  // clang-format off
  struct Expected { float time; AnimationState state; Engine::Vector3 position; };
  // A position of 4000 goes out as 40000, reads as -25536 and comes back as -2553.6; 0.19 keeps
  // one tenth. 3276.7 and -3276.8 are the ends of the signed range and return unchanged.
  const Expected expected[] = {
      {12.34f, AnimationState::Idle, {-1.2f, 3276.7f, -3276.8f}},
      {44.64f, AnimationState::Run,  {-2553.6f, 0.1f, 10}},       // the wire's wrap, as written
      {44.65f, AnimationState::Jump, {0, 0, 0}},
  };
  // clang-format on
  for (std::size_t k = 0; k < 3; ++k) {
    const BotRecordData& sample = read.recordDatas[k];
    EXPECT_FLOAT_EQ(sample.time, expected[k].time) << k;
    EXPECT_EQ(sample.animationState, expected[k].state) << k;
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(sample.transformData.position[axis], expected[k].position[axis], 1e-3f) << k << " axis " << axis;
    const Engine::Quaternion a = written.recordDatas[k].transformData.rotation;
    const Engine::Quaternion b = sample.transformData.rotation;
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; a value near 1 means equal.
    EXPECT_GT(std::abs(glm::dot(a, b)), 0.9999f) << "the Euler angles read back to the same rotation, sample " << k;
  }

  // clang-format off
  struct Index { int written, read; };
  // The index has sixteen signed bits on the wire: 70000 leaves 70000 - 65536 = 4464, and 40000 is
  // above 32767, so it reads back as 40000 - 65536 = -25536.
  const Index indices[] = {{7, 7}, {-1, -1}, {70000, 4464}, {40000, -25536}};
  // clang-format on
  for (const Index& index : indices) {
    BotReplay replay = ThreeSamples(index.written);
    const Bytes b = Codec::EncodeSingle(replay);
    EXPECT_EQ(Codec::DecodeSingle(b.data(), b.size(), "test").checkPointIndex, index.read) << index.written;
  }
}

TEST(BotReplayFile, CountsOfZeroOrLessReadAsNothing) {
  const Bytes noSamples = Codec::EncodeSingle(BotReplay{3, {}});
  EXPECT_EQ(noSamples, (Bytes{0, 0, 0, 0, 3, 0}));
  // clang-format off
  const Bytes negativeSamples = {0xFB, 0xFF, 0xFF, 0xFF, 3, 0};  // N = -5
  // clang-format on
  for (const Bytes& b : {noSamples, negativeSamples}) {
    // A negative count is taken as no samples: the six header bytes are then the whole file, and
    // the checkpoint is still read.
    const BotReplay replay = Codec::DecodeSingle(b.data(), b.size(), "test");
    EXPECT_TRUE(replay.recordDatas.empty());
    EXPECT_EQ(replay.checkPointIndex, 3);
  }
  EXPECT_EQ(Codec::EncodeMultiple({}), (Bytes{0, 0, 0, 0}));
  const Bytes negativeReplays = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_TRUE(Codec::DecodeMultiple(negativeReplays.data(), negativeReplays.size(), "test").empty());
}

TEST(BotReplayFile, TruncatedAndCorruptDataIsRefusedNamingTheFileAndTheFault) {
  const Bytes good = Codec::EncodeSingle(ThreeSamples(0));
  auto with = [&](std::size_t at, std::uint8_t value) {
    Bytes b = good;
    b.at(at) = value;
    return b;
  };
  Bytes longer = good;
  longer.push_back(0);
  Bytes backwards = Codec::EncodeSingle(ThreeSamples(0));
  // Sample 2 starts at byte 6 + 15 * 2 = 36 with its time, low byte first; sample 1 stands at 0.2
  // s.
  backwards[6 + 15 * 2] = 5;  // the third sample at 0.05 s, before the second
  backwards[6 + 15 * 2 + 1] = 0;
  // clang-format off
  struct Case { const char* what; Bytes bytes; bool several; const char* message; };
  // Cutting a whole sample leaves 36 bytes, a well-formed length for two samples, so only the
  // announced count gives the fault away. The state byte follows the two time bytes, hence offset
  // 6 + 15 + 2 = 23 for sample 1.
  const std::vector<Case> cases = {
      {"no header",                   {1, 0, 0},                                  false, "header needs 6 bytes"},
      {"a sample short",              Bytes(good.begin(), good.end() - 15),       false, "announces 3 samples"},
      {"a byte short",                Bytes(good.begin(), good.end() - 1),        false, "announces 3 samples"},
      {"a huge count, a small file",  {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 1, 2, 3},    false, "announces 2147483647 samples"},
      {"bytes after the last sample", longer,                                     false, "1 bytes follow"},
      {"an unknown animation state",  with(6 + 15 + 2, 7),                        false, "sample 1 has animation state 7"},
      {"time goes backwards",         backwards,                                  false, "sample 2 goes back in time"},
      {"no replay count",             {2, 0},                                     true,  "the replay count needs 4 bytes"},
  };
  // clang-format on
  std::vector<Case> all = cases;
  Bytes shortSecond = Codec::EncodeMultiple({ThreeSamples(0), ThreeSamples(1)});
  shortSecond.resize(shortSecond.size() - 2);
  all.push_back({"the second replay cut short", shortSecond, true, "replay 1 announces 3 samples"});
  Bytes countTwo = Codec::EncodeMultiple({ThreeSamples(0)});
  // The low byte of the count now promises a second replay, but the data ends at 4 + 51 = 55,
  // where its header would begin.
  countTwo[0] = 2;
  all.push_back({"a count of two over one", countTwo, true, "replay 1 header needs 6 bytes at byte 55"});

  for (const Case& c : all) {
    try {
      if (c.several) Codec::DecodeMultiple(c.bytes.data(), c.bytes.size(), "BotReplays/GameScene/x");
      else Codec::DecodeSingle(c.bytes.data(), c.bytes.size(), "BotReplays/GameScene/x");
      ADD_FAILURE() << c.what << ": read without an error";
    } catch (const BotReplayReadError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"BotReplays/GameScene/x\""), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(BotReplayFile, ASampleFitsWhileItsTimeAndPositionNeedNoWrap) {
  const float inf = std::numeric_limits<float>::infinity();
  // clang-format off
  struct Case { float time; Engine::Vector3 position; bool fits; };
  // ToWire gives a number even for infinity, so Fits is what tells a loss in advance. Time is
  // unsigned, up to 65535 / 100 = 655.35, and a negative one is refused; position is signed, from
  // -32768 to 32767 tenths.
  const Case cases[] = {
      {655.35f, {0, 0, 0},              true},
      {655.36f, {0, 0, 0},              false},
      {0,       {3276.7f, -3276.8f, 0}, true},
      {0,       {0, 3276.8f, 0},        false},
      {0,       {0, 0, -3276.9f},       false},
      {inf,     {0, 0, 0},              false},
      {0,       {std::nanf(""), 0, 0},  false},
      {-0.5f,   {0, 0, 0},              false},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(Codec::Fits(Sample(c.time, AnimationState::Idle, c.position)), c.fits)
        << c.time << " s at " << c.position.x << " " << c.position.y << " " << c.position.z;
}

TEST(BotRecordData, EqualSamplesShareStateAndPoseWithinTheirTolerances) {
  const BotRecordData base = Sample(1, AnimationState::Run, {1, 2, 3}, 30);
  // clang-format off
  struct Case { const char* what; BotRecordData other; bool equal; };
  // Time takes no part in Equals, so a caller that cares about it has to compare it as well.
  const Case cases[] = {
      {"the same at another time",  Sample(9, AnimationState::Run, {1, 2, 3}, 30),           true},
      {"moved 1e-6",                Sample(1, AnimationState::Run, {1, 2, 3.000001f}, 30),   true},
      {"moved 1e-4",                Sample(1, AnimationState::Run, {1, 2, 3.0001f}, 30),     false},
      {"turned a degree",           Sample(1, AnimationState::Run, {1, 2, 3}, 31),           false},
      {"another state",             Sample(1, AnimationState::Jump, {1, 2, 3}, 30),          false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(base.Equals(c.other), c.equal) << c.what;
}

}  // namespace
}  // namespace Game::Scripts::BotSystem
