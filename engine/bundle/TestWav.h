#pragma once
// TestWav: a short PCM16 mono WAV file in memory, for tests and seeds that pack sounds.
#include <cstdint>
#include <string>

namespace Engine::Testing {

inline std::string TestWav(int frames = 441, int rate = 44100, std::int16_t level = 8000) {
  std::string out;
  const auto put = [&out](std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const auto data = static_cast<std::uint32_t>(frames * 2);
  out += "RIFF";
  put(36 + data, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(data, 4);
  for (int i = 0; i < frames; ++i) put(static_cast<std::uint16_t>(i % 2 ? level : -level), 2);
  return out;
}

}  // namespace Engine::Testing
