/*
 * Holds an image reference and two shared sprites, one of which the image receives on each
 * selection change; the flag behind IsSelected lives in the base class.
 */
#pragma once
// SelectedIconChanger: shows selection by swapping the icon's sprite.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/game/SelectableMonoBehavior.h"

namespace Game::Scripts {

class SelectedIconChanger : public SelectableMonoBehavior {
 public:
  void SetSelected(bool value) override;

  Engine::Ref<Engine::UI::Image> _icon;
  std::shared_ptr<Engine::Sprite> _defaultSprite;
  std::shared_ptr<Engine::Sprite> _selectedSprite;

 private:
  static const bool registered;
};

}  // namespace Game::Scripts
