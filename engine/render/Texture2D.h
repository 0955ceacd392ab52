#pragma once
// Texture2D: an RGBA image with 8 bits a channel, row 0 at the bottom (as texture
// coordinates run). Loaded from PNG / JPG resources or made in code; pixel writes take
// effect on screen after Apply(), which bumps Version() so the renderer uploads again.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D : public Object {
 public:
  // Images larger than this on a side are refused: no asset of the game needs more, and a
  // corrupt header must not make us allocate gigabytes.
  static constexpr int kMaxSize = 8192;

  Texture2D(int width, int height, std::string name = "Texture");

  int Width() const { return _width; }
  int Height() const { return _height; }
  Color GetPixel(int x, int y) const;        // coordinates are clamped to the image
  void SetPixel(int x, int y, Color color);  // ignored outside the image
  // Bilinear sample at texture coordinates 0..1 (clamped).
  Color GetPixelBilinear(float u, float v) const;
  void Fill(Color color);
  const std::vector<std::uint8_t>& Rgba() const { return _rgba; }
  std::vector<std::uint8_t>& MutableRgba() { return _rgba; }
  void Apply() { ++_version; }
  unsigned Version() const { return _version; }

  FilterMode GetFilterMode() const { return _filterMode; }
  void SetFilterMode(FilterMode mode) { _filterMode = mode; }
  TextureWrapMode WrapMode() const { return _wrapMode; }
  void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

  // Replaces the image with a decoded PNG or JPG; on bad data logs why and keeps the image.
  bool LoadImage(std::span<const std::uint8_t> encoded);
  std::vector<std::uint8_t> EncodeToPNG() const;
  std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
  // Writes a PNG file; false with a logged error when the file cannot be written.
  bool SavePNG(const std::string& path) const;

 private:
  int _width, _height;
  std::vector<std::uint8_t> _rgba;
  FilterMode _filterMode = FilterMode::Bilinear;
  TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
  unsigned _version = 1;
};

}  // namespace Engine
