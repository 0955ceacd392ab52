/*
 * Declares a passive view: SetResourceInfo stores the pair and fills whichever of the two widgets
 * is set.
 */
#pragma once
// ResourceViewByInfo: one reward of a list, an amount (count) beside its currency's icon.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Currency/ResourceViewInfo.h"

namespace GameResources {

class ResourceViewByInfo : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Text> count;
  Engine::Ref<Engine::UI::Image> icon;

  // Refers to the view's own copy, so the next SetResourceInfo changes what a held reference
  // shows.
  const ResourceViewInfo& CurrentResourceViewInfo() const { return _currentResourceViewInfo; }
  void SetResourceInfo(ResourceType type, int amount);
  void SetResourceInfo(const ResourceViewInfo& info);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  // None and 0 until the first SetResourceInfo.
  ResourceViewInfo _currentResourceViewInfo;
};

}  // namespace GameResources
