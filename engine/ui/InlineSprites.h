#pragma once
// InlineSprites: the sprites that rich-text labels draw inline (<sprite name="Coins">). A name
// is looked up among the sprites registered by code first, then as the sprite resource
// "InlineSprites/" + name; a number (<sprite=2>) picks the sprite resource of that place in
// the folder's name order. A sprite that cannot be found is reported once per name and
// label, and the label draws without it. The table lives as long as the runtime.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Engine::UI {

class InlineSprites {
 public:
  static constexpr const char* kFolder = "InlineSprites/";

  static void Register(const std::string& name, std::shared_ptr<Engine::Sprite> sprite);
  // Null when there is none; `where` names the label for the report.
  static std::shared_ptr<Engine::Sprite> Find(const std::string& name, const std::string& where);
};

}  // namespace Engine::UI
