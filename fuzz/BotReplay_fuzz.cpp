// Feeds bytes as a replay file, both as a shipped file of several replays and as a recorded
// file of one. A file may be refused (BotReplayReadError) but nothing else: no other throw, no
// read past the data, no allocation the data does not hold. What it reads must write out and
// read back as the same replays, within the wire's precision.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/multiplayer/BotReplayReadWriteFileBytes.h"

using namespace Game::Scripts::BotSystem;
using Codec = BotReplayReadWriteFileBytes;

namespace {

void ExpectSame(const BotReplay& a, const BotReplay& b) {
  if (a.checkPointIndex != b.checkPointIndex || a.recordDatas.size() != b.recordDatas.size()) std::abort();
  for (std::size_t k = 0; k < a.recordDatas.size(); ++k) {
    const BotRecordData& x = a.recordDatas[k];
    const BotRecordData& y = b.recordDatas[k];
    // A time read back and written again may lose its last hundredth to the float.
    if (x.animationState != y.animationState || std::abs(x.time - y.time) > 0.0101f) std::abort();
    for (int axis = 0; axis < 3; ++axis)
      if (std::abs(x.transformData.position[axis] - y.transformData.position[axis]) > 0.101f) std::abort();
    if (std::abs(glm::dot(x.transformData.rotation, y.transformData.rotation)) < 0.999f) std::abort();
  }
}

void RoundTrip(const std::vector<BotReplay>& replays, std::size_t size) {
  std::size_t samples = 0;
  for (const BotReplay& replay : replays) samples += replay.recordDatas.size();
  if (samples * Codec::kSampleBytes > size) std::abort();  // more than the data holds
  const std::vector<std::uint8_t> written = Codec::EncodeMultiple(replays);
  std::vector<BotReplay> again;
  try {
    again = Codec::DecodeMultiple(written.data(), written.size(), "written");
  } catch (const BotReplayReadError&) {
    std::abort();  // what was read must write out readable
  }
  if (again.size() != replays.size()) std::abort();
  for (std::size_t i = 0; i < replays.size(); ++i) ExpectSame(replays[i], again[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    RoundTrip(Codec::DecodeMultiple(data, size, "fuzz"), size);
  } catch (const BotReplayReadError&) {
  }
  try {
    RoundTrip({Codec::DecodeSingle(data, size, "fuzz")}, size);
  } catch (const BotReplayReadError&) {
  }
  return 0;
}
