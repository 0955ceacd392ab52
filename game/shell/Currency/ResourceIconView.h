#pragma once
// ResourceIconView: an image that shows a currency's icon; set on the component (resourceType)
// or changed by code. None is never shown: asking for it leaves the icon as it was.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/shell/Currency/ResourceType.h"

namespace GameResources {

class ResourceIconView : public Engine::Behaviour {
 public:
  ResourceType resourceType = ResourceType::None;
  Engine::Ref<Engine::UI::Image> image;

  ResourceType CurrentViewResourceType() const { return _currentViewResourceType; }
  void ChangeResourceType(ResourceType type);
  void ChangeResourceType(ResourceType type, std::shared_ptr<Engine::Sprite> sprite);
  void ChangeResourceIconView(ResourceType type, std::shared_ptr<Engine::Sprite> sprite);
  void ChangeResourceImage(std::shared_ptr<Engine::Sprite> sprite);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  ResourceType _currentViewResourceType = ResourceType::None;
};

}  // namespace GameResources
