#pragma once
// SpriteSheet: named sprites cut from one texture, a data asset:
//   { "type": "SpriteSheet", "texture": "Sprites/Icons", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "coin", "rect": [0, 0, 32, 32], "pivot": [0.5, 0.5] } ] }
// Sprites are made on first request and shared afterwards.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

namespace Engine {

struct SpriteSheetEntry {
  using IsDataStruct = void;
  std::string name;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border{0, 0, 0, 0};
};

class SpriteSheet : public DataAsset {
 public:
  // Null with a logged error when the sheet has no sprite of that name or its rect is bad.
  std::shared_ptr<Sprite> GetSprite(const std::string& name);
  std::vector<std::string> SpriteNames() const;
  const std::shared_ptr<Texture2D>& GetTexture() const { return texture; }

  static const bool registered;

 private:
  std::shared_ptr<Texture2D> texture;
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  std::vector<SpriteSheetEntry> sprites;
  std::map<std::string, std::shared_ptr<Sprite>> _made;
};

}  // namespace Engine
