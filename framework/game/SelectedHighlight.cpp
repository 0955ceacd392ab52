/*
 * Registers the highlight's fields under their data names and applies a selection change to the
 * image, shadow and outline. Each reference is tested before use, so a highlight may have any
 * subset of them.
 */
#include "framework/game/SelectedHighlight.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

const bool SelectedHighlight::registered = Engine::TypeBuilder<SelectedHighlight>("SelectedHighlight")
                                               .Base<Engine::Behaviour>()
                                               .Field("_highlightImage", &SelectedHighlight::_highlightImage)
                                               .Field("_selectedColor", &SelectedHighlight::_selectedColor)
                                               .Field("_notSelectedColor", &SelectedHighlight::_notSelectedColor)
                                               .Field("_shadow", &SelectedHighlight::_shadow)
                                               .Field("_outline", &SelectedHighlight::_outline)
                                               .Field("_useEnabled", &SelectedHighlight::_useEnabled)
                                               .Done();

void SelectedHighlight::SetSelected(bool value) {
  _isSelected = value;
  if (_useEnabled) {
    if (_highlightImage) _highlightImage->SetEnabled(value);
    // Deselecting in this mode ends here: the image is hidden, but its colour, the shadow and the
    // outline keep their last state. Effects that must go off with the selection therefore need
    // _useEnabled to be false.
    if (!value) return;
  }
  if (_highlightImage) _highlightImage->SetColor(value ? _selectedColor : _notSelectedColor);
  if (_shadow) _shadow->SetEnabled(value);
  if (_outline) _outline->SetEnabled(value);
}

}  // namespace Game::Scripts
