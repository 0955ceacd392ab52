/*
 * Turns images into sprites and derives the geometry needed to draw them. A resource load enters
 * at LoadSprite, which fetches the shared texture, reads the optional cutting file beside the
 * image and passes the results to Create. Create refuses bad rects and scales, so UvRect, Size and
 * LocalBounds can divide without checking again.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

// What a ".sprite" file beside an image says about cutting it (see Sprite.h).
struct SpriteImport {
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  Vector4 border{0, 0, 0, 0};
};

// The length must match exactly; a three-number border fails instead of being padded. On false,
// out may already be partly written, so callers use it only after true.
bool ReadNumbers(const nlohmann::json& value, float* out, std::size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// A bad entry is reported with the file and left at its default; the image still loads.
SpriteImport ReadSpriteImport(const std::string& imagePath, int width, int height) {
  // Starts from the defaults and overwrites entry by entry, so one bad entry does not discard the
  // good ones. A missing file is normal and returns the defaults silently.
  SpriteImport import;
  std::filesystem::path file(imagePath);
  file.replace_extension(".sprite");
  std::ifstream in(file, std::ios::binary);
  if (!in) return import;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The last argument turns exceptions off: malformed text yields a discarded value, which is not
  // an object and so ends in the error below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const std::string where = file.generic_string() + ": ";
  if (!doc.is_object()) {
    Log::Error(where + "not a JSON object; the sprite loads uncut");
    return import;
  }
  if (auto it = doc.find("border"); it != doc.end()) {
    float b[4];
    // ReadNumbers comes first so that b is read only once it is filled. Opposite borders may meet
    // but not overlap: on a 32-pixel-wide image 16 + 16 passes and 20 + 20 = 40 is refused.
    if (!ReadNumbers(*it, b, 4) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > width ||
        b[1] + b[3] > height)
      Log::Error(where + "border must be [left, bottom, right, top] pixels inside the " + std::to_string(width) + "x" +
                 std::to_string(height) + " image");
    else import.border = {b[0], b[1], b[2], b[3]};
  }
  // Refusing a bad scale here keeps the default of 100 and the image still loads; passed on to
  // Create, it would give a null sprite.
  if (auto it = doc.find("pixelsPerUnit"); it != doc.end()) {
    if (!it->is_number() || it->get<float>() <= 0) Log::Error(where + "pixelsPerUnit must be a positive number");
    else import.pixelsPerUnit = it->get<float>();
  }
  // The pivot has no range check, so values outside 0..1 put it outside the image.
  if (auto it = doc.find("pivot"); it != doc.end()) {
    float p[2];
    if (!ReadNumbers(*it, p, 2)) Log::Error(where + "pivot must be [x, y]");
    else import.pivot = {p[0], p[1]};
  }
  return import;
}

std::shared_ptr<Object> LoadSprite(const std::string& filePath, const std::string& path) {
  // The texture is shared with Load<Texture2D> of the same path. Resources also offers this
  // loader to texture loads that failed; the guard stops that from recursing.
  static thread_local bool loading = false;
  // The flag is per thread, so a load running on one thread does not make another thread's sprite
  // load return null.
  if (loading) return nullptr;
  loading = true;
  auto texture = Resources::Load<Texture2D>(path);
  loading = false;
  if (!texture) return nullptr;
  const SpriteImport import = ReadSpriteImport(filePath, texture->Width(), texture->Height());
  auto sprite = Sprite::Create(texture, Rect{0, 0, float(texture->Width()), float(texture->Height())}, import.pivot,
                               import.pixelsPerUnit, import.border);
  if (sprite) sprite->SetName(texture->Name());
  return sprite;
}

const bool spriteLoader = [] {
  Resources::RegisterLoader(typeid(Sprite), {".png", ".jpg", ".jpeg"}, LoadSprite);
  return true;
}();

}  // namespace

// The pixel pivot is worked out once, relative to the rect and not to the texture: (0.5, 0.5) in a
// 256x128 rect gives (128, 64).
Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : Object(std::move(name)), _texture(std::move(texture)), _rect(rect), _pivot(pivot),
      _pivotPixels(pivot.x * rect.width, pivot.y * rect.height), _pixelsPerUnit(pixelsPerUnit), _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) {
    Log::Error("Sprite.Create: no texture");
    return nullptr;
  }
  // Touching the far edge is allowed, crossing it is not: in a 64x64 texture x = 60 with width 8
  // ends at 68 and is refused. Empty rects fail here too, with the same message.
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.XMax() > texture->Width() ||
      rect.YMax() > texture->Height()) {
    Log::Error("Sprite.Create: rect (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
               std::to_string(rect.width) + ", " + std::to_string(rect.height) + ") is outside the texture " +
               texture->Name() + " of " + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()));
    return nullptr;
  }
  if (pixelsPerUnit <= 0) {
    Log::Error("Sprite.Create: pixels per unit must be positive");
    return nullptr;
  }
  // std::move is only a cast here; the pointer is emptied inside the constructor, after Name() has
  // been read.
  return std::make_shared<Sprite>(texture->Name(), std::move(texture), rect, pivot, pixelsPerUnit, border);
}

// A rect of (128, 64, 64, 32) in a 256x128 texture gives (0.5, 0.5, 0.25, 0.25).
Rect Sprite::UvRect() const {
  float w = float(_texture->Width()), h = float(_texture->Height());
  return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

Bounds Sprite::LocalBounds() const {
  Vector2 size = Size();
  // The centre is the offset from the pivot to the middle of the rect. A 64x32 rect at 100 pixels
  // a unit with pivot (0, 0) is 0.64 by 0.32 and centred at (0.32, 0.16).
  Vector2 centre = (Vector2(0.5f, 0.5f) - _pivot) * size;
  return Bounds(Vector3(centre, 0), Vector3(size, 0));
}

}  // namespace Engine
