#pragma once
// BotReplayReadWriteFileBytes: the binary replay files. Little-endian, no header:
//   one replay:       int32 N, int16 checkpoint index, then N samples of 15 bytes:
//                     uint16 time x100, uint8 animation state, int16 position x, y, z x10,
//                     int16 Euler angles x, y, z (degrees, 0 to 360) x10
//   several replays:  int32 M, then M one-replay layouts back to back
// A scaled value is truncated toward zero to 32 bits (beyond them, and at either infinity, the
// nearest limit; not a number, 0) and stored as its low 16 bits. So a time past 655.35 s or a
// position outside -3276.8 to 3276.7 would wrap: the recorder ends a recording before it does
// (Fits). A count of 0 or less reads as no samples (or no replays).
//
// Replay files come from the player's device and the data folder: every read is bounds checked
// and throws BotReplayReadError, naming the file and the fault, for data that ends early, bytes
// past the end, an unknown animation state or times that go backwards.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/multiplayer/BotReplay.h"

namespace Engine {
class TextAsset;
}

namespace Game::Scripts::BotSystem {

class BotReplayReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BotReplayReadWriteFileBytes {
 public:
  static constexpr std::size_t kCountBytes = 4;
  static constexpr std::size_t kReplayHeaderBytes = 6;  // N and the checkpoint index
  static constexpr std::size_t kSampleBytes = 15;
  static constexpr float kTimeScale = 100;
  static constexpr float kPositionScale = 10;
  static constexpr float kAngleScale = 10;
  // Read from a path, larger files are refused before anything is allocated for them: a
  // recording of the longest time the format holds is about 100 KB.
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

  // The 16 bits a scaled value is stored in.
  static std::uint16_t ToWire(float value, float scale);
  // Whether the sample's time and position are stored without wrapping.
  static bool Fits(const BotRecordData& sample);

  static std::vector<std::uint8_t> EncodeSingle(const BotReplay& replay);
  static std::vector<std::uint8_t> EncodeMultiple(const std::vector<BotReplay>& replays);
  // Create or replace the file whole; false (logged, with the path) when it could not be written.
  static bool WriteSingleFile(const std::string& path, const BotReplay& replay);
  static bool WriteMultipleFile(const std::string& path, const std::vector<BotReplay>& replays);

  // `source` names the data in the errors.
  static BotReplay DecodeSingle(const std::uint8_t* data, std::size_t size, const std::string& source);
  static std::vector<BotReplay> DecodeMultiple(const std::uint8_t* data, std::size_t size, const std::string& source);
  static BotReplay ReadSingleFile(const Engine::TextAsset& asset);
  static std::vector<BotReplay> ReadMultipleFile(const Engine::TextAsset& asset);
  // A recorded file on disk; also throws BotReplayReadError when it cannot be read.
  static BotReplay ReadSingleFile(const std::string& path);
};

}  // namespace Game::Scripts::BotSystem
