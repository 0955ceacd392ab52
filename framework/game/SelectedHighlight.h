#pragma once
// SelectedHighlight: shows selection by the highlight image's colour and by switching a
// shadow and an outline effect on. With _useEnabled the image is shown only while selected;
// deselecting then only hides it, leaving the effects as they were.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/game/SelectableMonoBehavior.h"

namespace Game::Scripts {

class SelectedHighlight : public SelectableMonoBehavior {
 public:
  void SetSelected(bool value) override;

  Engine::Ref<Engine::UI::Image> _highlightImage;
  Engine::Color _selectedColor = Engine::Color::White();
  Engine::Color _notSelectedColor = Engine::Color::White();
  // Any effect component that draws the shadow or the outline; only switched on and off.
  Engine::Ref<Engine::Behaviour> _shadow;
  Engine::Ref<Engine::Behaviour> _outline;
  bool _useEnabled = false;

 private:
  static const bool registered;
};

}  // namespace Game::Scripts
