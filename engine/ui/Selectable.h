#pragma once
// Selectable: the base of interactive controls. It tracks hover, press and selection and
// shows them on its target graphic (colour tint or sprite swap); it is interactable only
// when its own flag and every canvas group above allow it. Pressing a selectable selects
// it, unless its navigation mode is None. Moves (arrow keys) go to the nearest interactable
// selectable in that direction (or the explicit neighbour).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Image;
class Selectable;

struct ColorBlock {
  using IsDataStruct = void;
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // s
};

struct SpriteState {
  using IsDataStruct = void;
  std::shared_ptr<Engine::Sprite> highlightedSprite;
  std::shared_ptr<Engine::Sprite> pressedSprite;
  std::shared_ptr<Engine::Sprite> selectedSprite;
  std::shared_ptr<Engine::Sprite> disabledSprite;
};

struct Navigation {
  using IsDataStruct = void;
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  static std::vector<Selectable*> AllSelectables();

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  bool IsInteractable() const;
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition) { _transition = transition; }
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors) { _colors = colors; }
  const SpriteState& GetSpriteState() const { return _spriteState; }
  void SetSpriteState(const SpriteState& state) { _spriteState = state; }
  const Navigation& GetNavigation() const { return _navigation; }
  void SetNavigation(const Navigation& navigation) { _navigation = navigation; }
  Image* GetImage() const;

  SelectionState CurrentSelectionState() const;
  bool IsHighlighted() const { return _pointerInside && IsInteractable(); }
  bool IsPressed() const { return _pointerDown && _pointerInside && IsInteractable(); }
  // Makes this the event system's selected object.
  virtual void Select();

  Selectable* FindSelectable(Vector2 direction) const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;

  // Applies the transition of the current state when it changed (run by the layout pass
  // and after every event).
  void RefreshVisualState(bool force = false);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void DoStateTransition(SelectionState state);

 private:
  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  Ref<Graphic> _targetGraphic;
  ColorBlock _colors;
  SpriteState _spriteState;
  Navigation _navigation;
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _hasSelection = false;
  bool _stateShown = false;
  SelectionState _shownState = SelectionState::Normal;

  static const bool registered;
};

}  // namespace Engine::UI
