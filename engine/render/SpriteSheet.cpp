/*
 * Cuts named sprites out of one texture on demand. GetSprite first looks among the sprites already
 * made, then searches the entries and cuts the match with Sprite::Create. Successful cuts are kept
 * in _made, so repeated requests share one object that the sheet keeps alive.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/core/Log.h"
#include "engine/render/TypedAssetLoader.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
const bool entryFields = StructFields<SpriteSheetEntry>::Add("name", &SpriteSheetEntry::name) &&
                         StructFields<SpriteSheetEntry>::Add("rect", &SpriteSheetEntry::rect) &&
                         StructFields<SpriteSheetEntry>::Add("pivot", &SpriteSheetEntry::pivot) &&
                         StructFields<SpriteSheetEntry>::Add("border", &SpriteSheetEntry::border);
}  // namespace

namespace {
const bool typedLoader = RegisterTypedAssetLoader<SpriteSheet>();
}  // namespace

const bool SpriteSheet::registered = TypeBuilder<SpriteSheet>("SpriteSheet")
                                         .Field("texture", &SpriteSheet::texture)
                                         .Field("pixelsPerUnit", &SpriteSheet::pixelsPerUnit)
                                         .Field("sprites", &SpriteSheet::sprites)
                                         .Done();

// When two entries share a name, the first one wins. A failed cut is not remembered, so asking
// again tries and logs again.
std::shared_ptr<Sprite> SpriteSheet::GetSprite(const std::string& name) {
  if (auto it = _made.find(name); it != _made.end()) return it->second;
  for (const SpriteSheetEntry& entry : sprites) {
    if (entry.name != name) continue;
    auto sprite = Sprite::Create(texture, entry.rect, entry.pivot, pixelsPerUnit, entry.border);
    if (!sprite) {
      Log::Error("Sprite sheet " + Name() + ": sprite '" + name + "' cannot be cut");
      return nullptr;
    }
    // Create names the sprite after the texture; this replaces that with the entry's name.
    sprite->SetName(name);
    _made[name] = sprite;
    return sprite;
  }
  Log::Error("Sprite sheet " + Name() + " has no sprite named '" + name + "'");
  return nullptr;
}

// Names come in entry order, including duplicates and entries whose rect cannot be cut.
std::vector<std::string> SpriteSheet::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& entry : sprites) names.push_back(entry.name);
  return names;
}

}  // namespace Engine
