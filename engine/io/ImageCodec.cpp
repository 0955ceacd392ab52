/*
 * Turns encoded image bytes into Image values and back through stb's in-memory calls. Decode tests
 * the signature, the argument limits and the header's dimensions, in that order, before stb
 * unpacks any pixels. Both encoders pass the image through Valid first and collect stb's output
 * through Append. Results are built in locals and moved into out last, so a refused image leaves
 * out as it was.
 */
#include "engine/io/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

bool IsPng(std::span<const std::uint8_t> data) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return data.size() >= sizeof kSignature && std::memcmp(data.data(), kSignature, sizeof kSignature) == 0;
}

bool IsJpg(std::span<const std::uint8_t> data) {
  return data.size() >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

// stb's writers get a bare pixel pointer and no length, so a short buffer would be read past its
// end. The range tests come first, so the product is formed only from positive, bounded numbers: 4
// x 4 x 3 needs exactly 48 bytes.
bool Valid(const Image& image, const char* what) {
  const bool ok = image.width > 0 && image.height > 0 && image.width <= ImageCodec::kMaxDimension &&
                  image.height <= ImageCodec::kMaxDimension && image.channels >= 1 && image.channels <= 4 &&
                  image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * image.channels;
  if (!ok)
    Log::Error(std::string("ImageCodec: cannot encode ") + what + " of " + std::to_string(image.width) + "x" +
               std::to_string(image.height) + "x" + std::to_string(image.channels) + " with " +
               std::to_string(image.pixels.size()) + " bytes of pixels");
  return ok;
}

// Write callback for stb, which may call it several times for one image; context is the encoder's
// local byte vector.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool ImageCodec::Decode(std::span<const std::uint8_t> data, Image& out, int desiredChannels) {
  if (!IsPng(data) && !IsJpg(data)) {
    Log::Error("ImageCodec: the data is neither PNG nor JPG");
    return false;
  }
  // stb takes the length as an int, so larger data is refused before the cast below could change
  // its value.
  if (data.size() > static_cast<std::size_t>(INT_MAX) || desiredChannels < 0 || desiredChannels > 4) {
    Log::Error("ImageCodec: cannot decode " + std::to_string(data.size()) + " bytes into " +
               std::to_string(desiredChannels) + " channels");
    return false;
  }
  const int length = static_cast<int>(data.size());
  int width = 0, height = 0, channels = 0;
  // Reads the header without decoding pixels, so the dimension limit applies before memory is
  // allocated for them.
  if (!stbi_info_from_memory(data.data(), length, &width, &height, &channels)) {
    Log::Error(std::string("ImageCodec: unreadable image header: ") + stbi_failure_reason());
    return false;
  }
  if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) {
    Log::Error("ImageCodec: refused a " + std::to_string(width) + "x" + std::to_string(height) +
               " image: the limit is " + std::to_string(kMaxDimension) + " px a side");
    return false;
  }
  // stb allocated this buffer, so stbi_image_free must release it, even if the copy below throws.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data.data(), length, &width, &height,
                                                                         &channels, desiredChannels),
                                                   stbi_image_free);
  if (!pixels) {
    Log::Error(std::string("ImageCodec: cannot decode the image: ") + stbi_failure_reason());
    return false;
  }
  // stb reports the file's own channel count even when it converts: an RGB file read with
  // desiredChannels 4 sets channels to 3 but yields four bytes per pixel.
  const int kept = desiredChannels == 0 ? channels : desiredChannels;
  Image image;
  image.width = width;
  image.height = height;
  image.channels = kept;
  image.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * kept);
  out = std::move(image);
  return true;
}

bool ImageCodec::EncodePng(const Image& image, std::vector<std::uint8_t>& out) {
  if (!Valid(image, "PNG")) return false;
  std::vector<std::uint8_t> bytes;
  // The last argument is the row stride in bytes; rows are packed without padding.
  if (!stbi_write_png_to_func(&Append, &bytes, image.width, image.height, image.channels, image.pixels.data(),
                              image.width * image.channels)) {
    Log::Error("ImageCodec: the PNG encoder failed");
    return false;
  }
  out = std::move(bytes);
  return true;
}

bool ImageCodec::EncodeJpg(const Image& image, int quality, std::vector<std::uint8_t>& out) {
  if (!Valid(image, "JPG")) return false;
  std::vector<std::uint8_t> bytes;
  if (!stbi_write_jpg_to_func(&Append, &bytes, image.width, image.height, image.channels, image.pixels.data(),
                              std::clamp(quality, 1, 100))) {
    Log::Error("ImageCodec: the JPG encoder failed");
    return false;
  }
  out = std::move(bytes);
  return true;
}

}  // namespace Engine
