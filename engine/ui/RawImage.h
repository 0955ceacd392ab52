#pragma once
// RawImage: a whole texture (or the uvRect part of it) in the rectangle, for textures that
// are not sprites (render targets, downloaded pictures).
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
  Rect UvRect() const { return _uvRect; }
  void SetUvRect(Rect uv) { _uvRect = uv; }

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _uvRect{0, 0, 1, 1};

  static const bool registered;
};

}  // namespace Engine::UI
