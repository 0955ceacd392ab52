#pragma once
// ImageCodec: PNG and JPG to and from 8-bit pixels, through stb. Other formats stb knows are
// refused, so only the two the game uses are ever parsed from outside data.
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// 8-bit pixels, rows top first, channels interleaved (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA).
struct Image {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<std::uint8_t> pixels;  // width * height * channels bytes
};

class ImageCodec {
 public:
  static constexpr int kMaxDimension = 8192;  // px: past any texture the game loads

  // desiredChannels 0 keeps the file's channels. Truncated, corrupt or oversized data, or a
  // format other than PNG and JPG: false, logged, out unchanged.
  [[nodiscard]] static bool Decode(std::span<const std::uint8_t> data, Image& out, int desiredChannels = 0);
  [[nodiscard]] static bool EncodePng(const Image& image, std::vector<std::uint8_t>& out);
  // quality 1..100 (clamped); alpha is dropped.
  [[nodiscard]] static bool EncodeJpg(const Image& image, int quality, std::vector<std::uint8_t>& out);
};

}  // namespace Engine
