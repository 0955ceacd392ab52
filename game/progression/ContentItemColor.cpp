/*
 * Paints a card's three images from the chosen palette entry, and registers the entry's colours
 * and the component's fields for loading from data files.
 */
#include "game/progression/ContentItemColor.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

namespace {
// Each Add runs only if the one before it returned true, since && stops at the first false.
const bool colorFields =
    Engine::StructFields<ContentItemColor::ColorData>::Add("upColor", &ContentItemColor::ColorData::upColor) &&
    Engine::StructFields<ContentItemColor::ColorData>::Add("mainColor", &ContentItemColor::ColorData::mainColor) &&
    Engine::StructFields<ContentItemColor::ColorData>::Add("downColor", &ContentItemColor::ColorData::downColor);
}

void ContentItemColor::SetColor() {
  // With two entries, 0 and 1 pass, while 2 and -1 leave the images as they are. The negative test
  // must come before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  const ColorData& set = colors[static_cast<std::size_t>(index)];
  if (upImage) upImage->SetColor(set.upColor);
  if (mainImage) mainImage->SetColor(set.mainColor);
  if (downImage) downImage->SetColor(set.downColor);
}

const bool ContentItemColor::registered = Engine::TypeBuilder<ContentItemColor>("ContentItemColor")
                                              .Base<Engine::Behaviour>()
                                              .Field("upImage", &ContentItemColor::upImage)
                                              .Field("mainImage", &ContentItemColor::mainImage)
                                              .Field("downImage", &ContentItemColor::downImage)
                                              .Field("colors", &ContentItemColor::colors)
                                              .Field("index", &ContentItemColor::index)
                                              .Method("SetColor", &ContentItemColor::SetColor)
                                              .Done();

}  // namespace Game::Scripts::Infrastructure
