#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

std::shared_ptr<Object> LoadSprite(const std::string&, const std::string& path) {
  // The texture is shared with Load<Texture2D> of the same path. Resources also offers this
  // loader to texture loads that failed; the guard stops that from recursing.
  static thread_local bool loading = false;
  if (loading) return nullptr;
  loading = true;
  auto texture = Resources::Load<Texture2D>(path);
  loading = false;
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(texture, Rect{0, 0, float(texture->Width()), float(texture->Height())});
  if (sprite) sprite->SetName(texture->Name());
  return sprite;
}

const bool spriteLoader = [] {
  Resources::RegisterLoader(typeid(Sprite), {".png", ".jpg", ".jpeg"}, LoadSprite);
  return true;
}();

}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : Object(std::move(name)),
      _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pivotPixels(pivot.x * rect.width, pivot.y * rect.height),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) {
    Log::Error("Sprite.Create: no texture");
    return nullptr;
  }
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
  return std::make_shared<Sprite>(texture->Name(), std::move(texture), rect, pivot, pixelsPerUnit, border);
}

Rect Sprite::UvRect() const {
  float w = float(_texture->Width()), h = float(_texture->Height());
  return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

Bounds Sprite::LocalBounds() const {
  Vector2 size = Size();
  Vector2 centre = (Vector2(0.5f, 0.5f) - _pivot) * size;
  return Bounds(Vector3(centre, 0), Vector3(size, 0));
}

}  // namespace Engine
