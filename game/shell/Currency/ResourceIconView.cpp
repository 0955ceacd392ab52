/*
 * Shows a currency's icon in an image. Both ChangeResourceType overloads ignore None and meet in
 * ChangeResourceIconView, which records the type and then sets the sprite; one loads the icon by
 * type, the other takes the caller's. ChangeResourceImage swaps the picture alone.
 */
#include "game/shell/Currency/ResourceIconView.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/Currency/ResourceIcon.h"

namespace GameResources {

const bool ResourceIconView::registered = Engine::TypeBuilder<ResourceIconView>("ResourceIconView")
                                              .Base<Engine::Behaviour>()
                                              .Field("resourceType", &ResourceIconView::resourceType)
                                              .Field("image", &ResourceIconView::image)
                                              .Done();

void ResourceIconView::Awake() {
  // When the configured type already equals the recorded one, nothing is loaded and the image
  // keeps its own sprite.
  if (resourceType != _currentViewResourceType) ChangeResourceType(resourceType);
}

void ResourceIconView::ChangeResourceType(ResourceType type) {
  if (type == ResourceType::None) return;
  ChangeResourceIconView(type, ResourceIcon::GetIconSprite(type));
}

void ResourceIconView::ChangeResourceType(ResourceType type, std::shared_ptr<Engine::Sprite> sprite) {
  if (type == ResourceType::None) return;
  ChangeResourceIconView(type, std::move(sprite));
}

void ResourceIconView::ChangeResourceIconView(ResourceType type, std::shared_ptr<Engine::Sprite> sprite) {
  // Both type fields change together, so the configured and the shown currency agree even when no
  // image is set.
  resourceType = type;
  _currentViewResourceType = type;
  ChangeResourceImage(std::move(sprite));
}

void ResourceIconView::ChangeResourceImage(std::shared_ptr<Engine::Sprite> sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

}  // namespace GameResources
