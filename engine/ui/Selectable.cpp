/*
 * Turns pointer, selection and move events into a visual state and into focus changes. The event
 * handlers set the hover, press and selection flags and call RefreshVisualState, which derives one
 * state from them and runs DoStateTransition when it differs from the one shown. Enabled instances
 * are kept in a list owned by the current Runtime, and directional moves search that list for the
 * next target. OnEnable and OnDisable keep the list and the flags in step with the component's
 * life.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Held as a runtime system rather than a plain global, so the list belongs to whichever Runtime is
// current.
struct SelectableList final : RuntimeSystem {
  std::vector<Ref<Selectable>> list;
};
SelectableList& List() { return Runtime::Current().GetSystem<SelectableList>(); }
}  // namespace

std::vector<Selectable*> Selectable::AllSelectables() {
  auto& list = List().list;
  // Dropping dead references first means the returned pointers are not null. The result is a copy,
  // so a caller can enable or disable selectables while looping over it, but should not keep the
  // raw pointers beyond the objects' lives.
  std::erase_if(list, [](const Ref<Selectable>& s) { return !s; });
  std::vector<Selectable*> out;
  out.reserve(list.size());
  for (const auto& s : list) out.push_back(s.Get());
  return out;
}

void Selectable::Awake() {
  RectTransform::Ensure(GetGameObject());
  // A graphic that was already assigned wins; the one on the same object is only a fallback.
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  auto& list = List().list;
  // Keeps an instance from being listed twice if it is enabled again while still in the list.
  if (std::none_of(list.begin(), list.end(), [this](const Ref<Selectable>& s) { return s.Get() == this; }))
    list.emplace_back(this);
  EventSystem* system = EventSystem::Current();
  // OnDisable leaves this flag alone and the selection may have moved in the meantime, so it is
  // read afresh from the event system.
  _hasSelection = system && system->CurrentSelectedGameObject() == GetGameObject();
  RefreshVisualState(true);
}

void Selectable::OnDisable() {
  if (auto* list = Runtime::Current().FindSystem<SelectableList>())
    std::erase_if(list->list, [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
  // Without this, a control disabled while held or hovered would come back looking pressed or
  // highlighted.
  _pointerInside = _pointerDown = false;
  // Called directly because RefreshVisualState returns early for a component that is not active
  // and enabled.
  DoStateTransition(SelectionState::Normal);
  // Forgets the shown state, so the next refresh applies its state whatever it is.
  _stateShown = false;
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(_targetGraphic.Get()); }

void Selectable::SetInteractable(bool value) {
  _interactable = value;
  // Tests the combined result, not the argument: with value true under a canvas group that forbids
  // interaction, the selection is still given up.
  if (!IsInteractable()) {
    EventSystem* system = EventSystem::Current();
    // The selection is left alone while the event system is in the middle of changing it.
    if (system && system->CurrentSelectedGameObject() == GetGameObject() && !system->AlreadySelecting())
      system->SetSelectedGameObject(nullptr);
  }
  RefreshVisualState();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order of the tests is the priority. A disabled control shows Disabled even while held, and
  // a selected one under the pointer shows Selected rather than Highlighted. Pressed needs the
  // pointer inside, so sliding off while holding falls back to Selected or Normal.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown && _pointerInside) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::RefreshVisualState(bool force) {
  if (!IsActiveAndEnabled()) return;
  const SelectionState state = CurrentSelectionState();
  // Skipping an unchanged state keeps repeated refreshes from starting the colour fade again.
  // Passing force gets past this check, as OnEnable does.
  if (!force && _stateShown && state == _shownState) return;
  _shownState = state;
  _stateShown = true;
  DoStateTransition(state);
}

// Picks a tint and a sprite for the state, then applies the one the transition mode asks for.
// Normal has no sprite of its own, so a swap passes a null override. The None and Animation modes
// change nothing here, and neither does a missing target graphic.
void Selectable::DoStateTransition(SelectionState state) {
  Color tint = _colors.normalColor;
  std::shared_ptr<Engine::Sprite> sprite;
  switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted:
      tint = _colors.highlightedColor;
      sprite = _spriteState.highlightedSprite;
      break;
    case SelectionState::Pressed:
      tint = _colors.pressedColor;
      sprite = _spriteState.pressedSprite;
      break;
    case SelectionState::Selected:
      tint = _colors.selectedColor;
      sprite = _spriteState.selectedSprite;
      break;
    case SelectionState::Disabled:
      tint = _colors.disabledColor;
      sprite = _spriteState.disabledSprite;
      break;
  }
  Graphic* graphic = _targetGraphic.Get();
  if (!graphic) return;
  if (_transition == Transition::ColorTint) {
    // The multiplier scales alpha along with the colour: the default disabled alpha of 0.5 with a
    // multiplier of 2 is passed on as 1.
    const float m = _colors.colorMultiplier;
    graphic->CrossFadeColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m}, _colors.fadeDuration, true, true);
  } else if (_transition == Transition::SpriteSwap) {
    // Swapping needs an Image; other kinds of graphic are left as they are.
    if (auto* image = dynamic_cast<Image*>(graphic)) image->SetOverrideSprite(sprite);
  }
}

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  // Does nothing during a selection change, so a select or deselect handler cannot start a nested
  // one through this method.
  if (!system || system->AlreadySelecting()) return;
  system->SetSelectedGameObject(GetGameObject());
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
  // Normalising a zero vector would divide by zero and fill the scores with NaN.
  if (glm::dot(direction, direction) <= 0) return nullptr;
  direction = glm::normalize(direction);
  auto* rt = RectTransform::Of(GetGameObject());
  // Measures from the rectangle's centre, so pivots do not bias the search; objects without a
  // RectTransform use their position.
  const Vector3 from = rt ? rt->WorldCenter() : GetTransform()->Position();
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* other : AllSelectables()) {
    // Mode None takes a control out of the search as a target too, not just as a starting point.
    if (other == this || !other->IsInteractable() || other->_navigation.mode == Navigation::Mode::None) continue;
    auto* ort = RectTransform::Of(other->GetGameObject());
    const Vector3 to3 = ort ? ort->WorldCenter() : other->GetTransform()->Position();
    const Vector2 offset{to3.x - from.x, to3.y - from.y};
    const float along = glm::dot(direction, offset);
    // Drops targets behind or exactly sideways. It also drops one at the same spot, whose zero
    // distance would make the division below undefined.
    if (along <= 0) continue;
    // Favours targets straight ahead and near: along / distance^2.
    const float score = along / glm::dot(offset, offset);
    // Moving right, a target 2 units straight ahead scores 2 / 4 = 0.5, and one 1 ahead and 1
    // aside scores 1 / 2 = 0.5. On such a tie the strict comparison keeps the one listed first.
    if (score > bestScore) {
      bestScore = score;
      best = other;
    }
  }
  return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  // An explicit neighbour is returned as set, even when null, with no fallback to the search. In
  // Vertical mode left and right lead nowhere.
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnLeft.Get();
  if (_navigation.mode == Navigation::Mode::Horizontal || _navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({-1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnRight.Get();
  if (_navigation.mode == Navigation::Mode::Horizontal || _navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
  // The vertical pair follows the same rule with Vertical in place of Horizontal; up is positive
  // y.
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnUp.Get();
  if (_navigation.mode == Navigation::Mode::Vertical || _navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({0, 1});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnDown.Get();
  if (_navigation.mode == Navigation::Mode::Vertical || _navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({0, -1});
  return nullptr;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && _navigation.mode != Navigation::Mode::None) {
    // The event's own system comes first, and the current one is used when the event carries none.
    EventSystem* system = eventData.GetEventSystem() ? eventData.GetEventSystem() : EventSystem::Current();
    if (system && !system->AlreadySelecting()) system->SetSelectedGameObject(GetGameObject(), eventData);
  }
  // Recorded even when the control is not interactable. It then still shows Disabled, but turns to
  // Pressed if it becomes interactable while held with the pointer inside.
  _pointerDown = true;
  RefreshVisualState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // This does not prove that the button was let go: the input module also sends pointer-up when a
  // drag on another object takes over the press.
  _pointerDown = false;
  RefreshVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  RefreshVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  // The press flag is kept, so coming back with the button still held shows Pressed again.
  _pointerInside = false;
  RefreshVisualState();
}

void Selectable::OnSelect(BaseEventData&) {
  _hasSelection = true;
  RefreshVisualState();
}

void Selectable::OnDeselect(BaseEventData&) {
  _hasSelection = false;
  RefreshVisualState();
}

// Also the fallback for Slider and Scrollbar, which pass on the moves they do not turn into a
// value change.
void Selectable::OnMove(AxisEventData& eventData) {
  Selectable* next = nullptr;
  switch (eventData.moveDir) {
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
  }
  // The event is used only when there is an active target, so a move that leads nowhere stays
  // unused for the caller.
  if (next && next->IsActiveAndEnabled()) {
    eventData.Use();
    next->Select();
  }
}

namespace {
// Runs during static initialisation to register enum and field names. The && chain stops at the
// first registration that returns false, and the entries after it are then not made. The strings
// are separate from the C++ identifiers, so renaming a member does not change its registered name.
const bool names = EnumNames<Selectable::Transition>::Register({{Selectable::Transition::None, "None"},
                                                                {Selectable::Transition::ColorTint, "ColorTint"},
                                                                {Selectable::Transition::SpriteSwap, "SpriteSwap"},
                                                                {Selectable::Transition::Animation, "Animation"}}) &&
                   EnumNames<Navigation::Mode>::Register({{Navigation::Mode::None, "None"},
                                                          {Navigation::Mode::Horizontal, "Horizontal"},
                                                          {Navigation::Mode::Vertical, "Vertical"},
                                                          {Navigation::Mode::Automatic, "Automatic"},
                                                          {Navigation::Mode::Explicit, "Explicit"}}) &&
                   StructFields<ColorBlock>::Add("normalColor", &ColorBlock::normalColor) &&
                   StructFields<ColorBlock>::Add("highlightedColor", &ColorBlock::highlightedColor) &&
                   StructFields<ColorBlock>::Add("pressedColor", &ColorBlock::pressedColor) &&
                   StructFields<ColorBlock>::Add("selectedColor", &ColorBlock::selectedColor) &&
                   StructFields<ColorBlock>::Add("disabledColor", &ColorBlock::disabledColor) &&
                   StructFields<ColorBlock>::Add("colorMultiplier", &ColorBlock::colorMultiplier) &&
                   StructFields<ColorBlock>::Add("fadeDuration", &ColorBlock::fadeDuration) &&
                   StructFields<SpriteState>::Add("highlightedSprite", &SpriteState::highlightedSprite) &&
                   StructFields<SpriteState>::Add("pressedSprite", &SpriteState::pressedSprite) &&
                   StructFields<SpriteState>::Add("selectedSprite", &SpriteState::selectedSprite) &&
                   StructFields<SpriteState>::Add("disabledSprite", &SpriteState::disabledSprite) &&
                   StructFields<Navigation>::Add("mode", &Navigation::mode) &&
                   StructFields<Navigation>::Add("selectOnUp", &Navigation::selectOnUp) &&
                   StructFields<Navigation>::Add("selectOnDown", &Navigation::selectOnDown) &&
                   StructFields<Navigation>::Add("selectOnLeft", &Navigation::selectOnLeft) &&
                   StructFields<Navigation>::Add("selectOnRight", &Navigation::selectOnRight);
}  // namespace

}  // namespace Engine::UI
