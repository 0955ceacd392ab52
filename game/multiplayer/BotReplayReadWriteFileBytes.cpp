/*
 * Turns replays into bytes and back. Writing builds the whole file in memory before it goes to
 * disk in one atomic write; reading runs a Cursor once over the data from front to back.
 * EncodeReplay and DecodeReplay are the two halves of one layout, used by both the single and the
 * multiple form, so a change of field order or width must be made in both and in the size
 * constants. Values out of range wrap without an error on writing, so Fits has to be asked
 * beforehand.
 */
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/AtomicFile.h"
#include "engine/scene/Resources.h"

namespace Game::Scripts::BotSystem {
namespace {

using AnimationState = Character::CharacterAnimator::AnimationState;
// The highest state value that decoding accepts. A state added after Jump has to move this
// constant, or files that contain it are rejected on reading.
constexpr int kLastAnimationState = static_cast<int>(AnimationState::Jump);

// The 32-bit integer a scaled value becomes before its low 16 bits are kept.
std::int32_t Truncate(float value, float scale) {
  const float scaled = value * scale;  // single precision, as the files were always written
  // Converting a float that is not a number or lies outside the integer's range is undefined in
  // C++, so those cases are settled before the cast. The bound 2^31 is exact as a float but one
  // too large for the integer, hence >= above and < below, where -2^31 is still a valid value.
  // Infinities are caught by the same two tests.
  if (std::isnan(scaled)) return 0;
  if (scaled >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (scaled < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(scaled);
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::int32_t value) {
  // Shifting is done on the unsigned value, lowest byte first: 258 is written as 2, 1, 0, 0.
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

void EncodeReplay(std::vector<std::uint8_t>& out, const BotReplay& replay) {
  Put32(out, static_cast<std::int32_t>(replay.recordDatas.size()));
  // An index of -1 becomes 0xFFFF and is read back as -1, because decoding takes the two bytes as
  // signed.
  Put16(out, static_cast<std::uint16_t>(static_cast<std::uint32_t>(replay.checkPointIndex) & 0xFFFF));
  for (const BotRecordData& sample : replay.recordDatas) {
    using Codec = BotReplayReadWriteFileBytes;
    // Digits beyond the scale are cut, not rounded: 1.237 s is stored as 123 and read back as 1.23
    // s.
    Put16(out, Codec::ToWire(sample.time, Codec::kTimeScale));
    out.push_back(static_cast<std::uint8_t>(sample.animationState));
    const Engine::Vector3& p = sample.transformData.position;
    for (float v : {p.x, p.y, p.z}) Put16(out, Codec::ToWire(v, Codec::kPositionScale));
    // Angles of up to 360 degrees become at most 3600 and so fit 16 bits, which is why Fits looks
    // only at time and position.
    const Engine::Vector3 angles = Engine::Rotation::ToEuler(sample.transformData.rotation);
    for (float v : {angles.x, angles.y, angles.z}) Put16(out, Codec::ToWire(v, Codec::kAngleScale));
  }
}

// Reads little-endian values and names the source and the place of every fault.
class Cursor {
 public:
  Cursor(const std::uint8_t* data, std::size_t size, const std::string& source)
      : _data(data), _size(size), _source(source) {}

  // The position must not pass the size, or this unsigned subtraction would wrap to a huge number.
  // The readers below advance without checking, so the caller first has to make sure that enough
  // bytes are left.
  std::size_t Left() const { return _size - _at; }
  std::size_t At() const { return _at; }
  [[noreturn]] void Fail(const std::string& what) const {
    throw BotReplayReadError(fmt::format("replay \"{}\": {}", _source, what));
  }
  void Need(std::size_t bytes, std::string_view what) const {
    if (Left() < bytes)
      Fail(fmt::format("{} needs {} bytes at byte {}, but the data ends after {}", what, bytes, _at, _size));
  }
  std::uint16_t U16() {
    const auto v = static_cast<std::uint16_t>(_data[_at] | (_data[_at + 1] << 8));
    _at += 2;
    return v;
  }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::uint8_t U8() { return _data[_at++]; }
  std::int32_t I32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(_data[_at + i]) << (8 * i);
    _at += 4;
    return static_cast<std::int32_t>(v);
  }

 private:
  const std::uint8_t* _data;
  std::size_t _size;
  std::size_t _at = 0;
  // Held by reference, so the string passed in must outlive the cursor. The decoders pass their
  // own source parameter, which lasts for the whole call.
  const std::string& _source;
};

BotReplay DecodeReplay(Cursor& in, const std::string& which) {
  using Codec = BotReplayReadWriteFileBytes;
  // This one check covers both the four-byte count and the two-byte checkpoint index read next.
  in.Need(Codec::kReplayHeaderBytes, which + " header");
  const std::int32_t count = in.I32();
  BotReplay replay;
  replay.checkPointIndex = in.I16();
  if (count <= 0) return replay;
  // The count is checked against the bytes there before anything is allocated for it.
  if (in.Left() / Codec::kSampleBytes < static_cast<std::size_t>(count))
    in.Fail(fmt::format("{} announces {} samples ({} bytes) at byte {}, but only {} bytes follow", which, count,
                        static_cast<std::uint64_t>(count) * Codec::kSampleBytes, in.At(), in.Left()));
  // The samples are read without further checks, since the test above showed that they are all
  // there. It divides the bytes left instead of multiplying the count, so nothing can overflow: 44
  // bytes hold 2 whole samples, and a count of 3 is refused.
  replay.recordDatas.reserve(static_cast<std::size_t>(count));
  for (std::int32_t k = 0; k < count; ++k) {
    BotRecordData sample;
    sample.time = in.U16() / Codec::kTimeScale;
    const int state = in.U8();
    if (state > kLastAnimationState)
      in.Fail(fmt::format("{} sample {} has animation state {} (0 to {})", which, k, state, kLastAnimationState));
    sample.animationState = static_cast<AnimationState>(state);
    Engine::Vector3& p = sample.transformData.position;
    p.x = in.I16() / Codec::kPositionScale;
    p.y = in.I16() / Codec::kPositionScale;
    p.z = in.I16() / Codec::kPositionScale;
    Engine::Vector3 angles;
    angles.x = in.I16() / Codec::kAngleScale;
    angles.y = in.I16() / Codec::kAngleScale;
    angles.z = in.I16() / Codec::kAngleScale;
    sample.transformData.rotation = Engine::Rotation::Euler(angles);
    // A bot plays samples in time order; earlier ones after later ones mean a broken file.
    if (!replay.recordDatas.empty() && sample.time < replay.recordDatas.back().time)
      in.Fail(fmt::format("{} sample {} goes back in time ({} s after {} s)", which, k, sample.time,
                          replay.recordDatas.back().time));
    // Equal times are accepted, as two moments less than a hundredth of a second apart can be
    // stored as the same number.
    replay.recordDatas.push_back(sample);
  }
  return replay;
}

void ExpectEnd(const Cursor& in) {
  // Bytes left over mean that the counts and the data disagree, so the replay is refused although
  // each sample could be read.
  if (in.Left() != 0) in.Fail(fmt::format("{} bytes follow the last replay at byte {}", in.Left(), in.At()));
}

bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has no folder to make. A folder that already exists is not an error here, so
  // repeated saves pass through.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) {
    Engine::Log::Error(fmt::format("replay: cannot make the folder of \"{}\": {}", path, error.message()));
    return false;
  }
  return Engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::uint16_t BotReplayReadWriteFileBytes::ToWire(float value, float scale) {
  // Going through the unsigned type keeps the two's complement bits: -1.26 at scale 10 is cut to
  // -12 and stored as 0xFFF4. A time of 656 s gives 65600, of which only 64 would remain.
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(Truncate(value, scale)) & 0xFFFF);
}

bool BotReplayReadWriteFileBytes::Fits(const BotRecordData& sample) {
  // Uses the same truncation as ToWire, so both agree at the limits: a position of 3276.75 becomes
  // 32767 and fits, 3277 becomes 32770 and does not. The finite test is needed on top, because
  // Truncate turns a value that is not a number into 0, which would pass.
  const std::int32_t time = Truncate(sample.time, kTimeScale);
  if (!std::isfinite(sample.time) || time < 0 || time > std::numeric_limits<std::uint16_t>::max()) return false;
  const Engine::Vector3& p = sample.transformData.position;
  for (float v : {p.x, p.y, p.z}) {
    const std::int32_t scaled = Truncate(v, kPositionScale);
    if (!std::isfinite(v) || scaled < std::numeric_limits<std::int16_t>::min() ||
        scaled > std::numeric_limits<std::int16_t>::max())
      return false;
  }
  return true;
}

std::vector<std::uint8_t> BotReplayReadWriteFileBytes::EncodeSingle(const BotReplay& replay) {
  std::vector<std::uint8_t> out;
  out.reserve(kReplayHeaderBytes + kSampleBytes * replay.recordDatas.size());
  EncodeReplay(out, replay);
  return out;
}

std::vector<std::uint8_t> BotReplayReadWriteFileBytes::EncodeMultiple(const std::vector<BotReplay>& replays) {
  std::vector<std::uint8_t> out;
  Put32(out, static_cast<std::int32_t>(replays.size()));
  for (const BotReplay& replay : replays) EncodeReplay(out, replay);
  return out;
}

bool BotReplayReadWriteFileBytes::WriteSingleFile(const std::string& path, const BotReplay& replay) {
  return WriteWhole(path, EncodeSingle(replay));
}

bool BotReplayReadWriteFileBytes::WriteMultipleFile(const std::string& path, const std::vector<BotReplay>& replays) {
  return WriteWhole(path, EncodeMultiple(replays));
}

BotReplay BotReplayReadWriteFileBytes::DecodeSingle(const std::uint8_t* data, std::size_t size,
                                                    const std::string& source) {
  Cursor in(data, size, source);
  BotReplay replay = DecodeReplay(in, "the replay");
  ExpectEnd(in);
  return replay;
}

std::vector<BotReplay> BotReplayReadWriteFileBytes::DecodeMultiple(const std::uint8_t* data, std::size_t size,
                                                                   const std::string& source) {
  Cursor in(data, size, source);
  in.Need(kCountBytes, "the replay count");
  // A negative count runs the loop below zero times, just like 0, and the data must then end right
  // after the count.
  const std::int32_t count = in.I32();
  std::vector<BotReplay> replays;
  // Each replay is at least its header, so a count beyond what the data holds fails at the
  // first missing header before it can grow the list.
  for (std::int32_t i = 0; i < count; ++i) replays.push_back(DecodeReplay(in, fmt::format("replay {}", i)));
  ExpectEnd(in);
  return replays;
}

BotReplay BotReplayReadWriteFileBytes::ReadSingleFile(const Engine::TextAsset& asset) {
  return DecodeSingle(asset.Bytes().data(), asset.Bytes().size(), asset.Name());
}

std::vector<BotReplay> BotReplayReadWriteFileBytes::ReadMultipleFile(const Engine::TextAsset& asset) {
  return DecodeMultiple(asset.Bytes().data(), asset.Bytes().size(), asset.Name());
}

BotReplay BotReplayReadWriteFileBytes::ReadSingleFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The error is checked before the size, because file_size returns the largest possible number on
  // failure and a missing file would then be reported as too large.
  if (error) throw BotReplayReadError(fmt::format("replay \"{}\": {}", path, error.message()));
  if (size > kMaxFileBytes)
    throw BotReplayReadError(
        fmt::format("replay \"{}\": {} bytes, more than the {} a replay may have", path, size, kMaxFileBytes));
  std::string bytes;
  if (!Engine::AtomicFile::Read(path, bytes)) throw BotReplayReadError(fmt::format("replay \"{}\": unreadable", path));
  return DecodeSingle(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), path);
}

}  // namespace Game::Scripts::BotSystem
