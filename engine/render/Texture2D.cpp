/*
 * Stores, samples, decodes and encodes RGBA images. Memory holds the bottom row first and image
 * files the top row first, so decoding and encoding both pass through FlipRows. A resource load
 * runs from LoadTexture to LoadImage, which replaces the old pixels after decoding has succeeded.
 * LoadImage calls Apply itself; after SetPixel or Fill that is left to the caller.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

const bool filterNames = EnumNames<FilterMode>::Register(
    {{FilterMode::Point, "Point"}, {FilterMode::Bilinear, "Bilinear"}, {FilterMode::Trilinear, "Trilinear"}});
const bool wrapNames = EnumNames<TextureWrapMode>::Register(
    {{TextureWrapMode::Repeat, "Repeat"}, {TextureWrapMode::Clamp, "Clamp"}});

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Rows are stored bottom-up; image files are top-down.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* rgba, int width, int height) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Row 0 is copied to row height - 1 and so on. Flipping twice restores the image, which is why
  // one function serves both directions.
  for (int y = 0; y < height; ++y) std::memcpy(&out[(height - 1 - y) * row], rgba + y * row, row);
  return out;
}

// Callback for the stb writers, with the output vector as context. It appends because a writer may
// deliver the file in several pieces.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

bool ReadBytes(const std::string& file, std::vector<std::uint8_t>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::shared_ptr<Object> LoadTexture(const std::string& file, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadBytes(file, bytes)) {
    Log::Error("Texture " + path + ": cannot read " + file);
    return nullptr;
  }
  // The 1x1 image is a placeholder for LoadImage to replace. It carries the full path as its name
  // for now, so decoding errors say which resource failed.
  auto texture = std::make_shared<Texture2D>(1, 1, path);
  if (!texture->LoadImage(bytes)) {
    Log::Error("Texture " + path + " could not be decoded");
    return nullptr;
  }
  // "Textures/Blue" becomes "Blue". Without a slash, npos + 1 wraps to 0 and the whole path is
  // kept.
  texture->SetName(path.substr(path.find_last_of('/') + 1));
  return texture;
}

const bool textureLoader = [] {
  Resources::RegisterLoader(typeid(Texture2D), {".png", ".jpg", ".jpeg"}, LoadTexture);
  return true;
}();

}  // namespace

// Sizes are clamped, not refused, so a width of 0 becomes 1. The buffer is sized from the clamped
// members, which must stay declared before _rgba. Zero bytes make a new image transparent black.
Texture2D::Texture2D(int width, int height, std::string name)
    : Object(std::move(name)), _width(std::clamp(width, 1, kMaxSize)), _height(std::clamp(height, 1, kMaxSize)),
      _rgba(static_cast<std::size_t>(_width) * _height * 4, 0) {}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  // Four bytes a pixel, row by row: in a 3-wide image, pixel (2, 1) starts at byte (1 * 3 + 2) * 4
  // = 20.
  const std::uint8_t* p = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  std::uint8_t* p = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half coordinates, hence the -0.5. In a 2-wide image u = 0.5 gives x =
  // 0.5, an equal blend of pixels 0 and 1.
  float x = Mathf::Clamp01(u) * _width - 0.5f, y = Mathf::Clamp01(v) * _height - 0.5f;
  // floor is needed because x can be negative: u = 0 gives -0.5 and so x0 = -1, where a plain cast
  // would give 0 and a negative weight. GetPixel clamps the -1 back to the edge pixel.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
  Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
  return Color::Lerp(bottom, top, fy);
}

void Texture2D::Fill(Color c) {
  const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (std::size_t i = 0; i < _rgba.size(); i += 4) std::memcpy(&_rgba[i], px, 4);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded) {
  // stb takes the length as an int, so larger buffers are refused before the cast below.
  if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT32_MAX)) {
    Log::Error("Texture " + Name() + ": no image data");
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(encoded.data());
  const int size = static_cast<int>(encoded.size());
  int w = 0, h = 0, channels = 0;
  // Reads just the header, so the size limits are checked before the decoder allocates memory for
  // the pixels.
  if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
    Log::Error("Texture " + Name() + ": not a PNG or JPG image (" + stbi_failure_reason() + ")");
    return false;
  }
  if (w <= 0 || h <= 0 || w > kMaxSize || h > kMaxSize) {
    Log::Error("Texture " + Name() + ": image size " + std::to_string(w) + "x" + std::to_string(h) + " is outside 1.." +
               std::to_string(kMaxSize));
    return false;
  }
  // The 4 asks for RGBA whatever the file holds; channels receives the file's own count and is not
  // used.
  stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
  if (!pixels) {
    Log::Error("Texture " + Name() + ": corrupt image (" + stbi_failure_reason() + ")");
    return false;
  }
  // The first change to the texture; the failures above return before it, which is how the old
  // image survives. FlipRows copies, so stb's buffer can be freed straight after.
  _rgba = FlipRows(pixels, w, h);
  stbi_image_free(pixels);
  _width = w;
  _height = h;
  Apply();
  return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<std::uint8_t> top = FlipRows(_rgba.data(), _width, _height), out;
  // The last argument is the row stride in bytes; rows are packed without padding.
  stbi_write_png_to_func(AppendBytes, &out, _width, _height, 4, top.data(), _width * 4);
  return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
  std::vector<std::uint8_t> top = FlipRows(_rgba.data(), _width, _height), out;
  // JPG has no alpha channel, so transparency is lost on this path.
  stbi_write_jpg_to_func(AppendBytes, &out, _width, _height, 4, top.data(), std::clamp(quality, 1, 100));
  return out;
}

bool Texture2D::SavePNG(const std::string& path) const {
  std::vector<std::uint8_t> png = EncodeToPNG();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Covers both a file that could not be opened and a write that failed. Opening truncates, so an
  // existing file is replaced.
  if (!out || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    Log::Error("Cannot write the image " + path);
    return false;
  }
  return true;
}

}  // namespace Engine
