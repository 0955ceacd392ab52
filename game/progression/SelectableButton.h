#pragma once
// SelectableButton<T>: a button of a radio group. Every live button of one class T hears the
// taps of all the others through one shared click event, so a group needs no owner: the tapped
// button selects itself and the others deselect. Subclasses narrow the group (item buttons
// group by slot) by overriding the two conditions. The selected flag lives in the
// SelectableMonoBehavior on the same object, which also draws the highlight.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/game/SelectableMonoBehavior.h"

namespace Game::Scripts {

template <class T>
class SelectableButton : public Engine::Behaviour {
 public:
  bool IsSelected() const { return _selectable && _selectable->IsSelected(); }
  // Taps the button unless it is selected already, so a forced selection reacts like a tap.
  void SetSelected() {
    if (!IsSelected()) OnClick();
  }
  virtual void OnClick() { SucceededClick().Invoke(Self()); }
  Engine::Event<T*>& OnSelected() { return _onSelected; }
  // How many live buttons of class T hear each other's taps.
  static std::size_t GroupSize() { return SucceededClick().Count(); }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override {
    _button = GetComponent<Engine::UI::Button>();
    _selectable = GetComponent<SelectableMonoBehavior>();
    if (!_button) Engine::Log::Error("SelectableButton on '" + GetGameObject()->Name() + "': no Button on its object");
    if (_button) _button->OnClick().Add({this, &SelectableButton::OnClick});
    SucceededClick().Add({this, &SelectableButton::React});
  }
  void OnDestroy() override { SucceededClick().Remove({this, &SelectableButton::React}); }

  virtual bool IsConditionToSelect(T* thisObject, T* checkObject) {
    return thisObject == checkObject && !thisObject->IsSelected();
  }
  virtual bool IsConditionToDeselect(T* thisObject, T* checkObject) {
    return thisObject != checkObject && thisObject->IsSelected();
  }
  virtual void Select() {
    if (_selectable) _selectable->SetSelected(true);
  }
  virtual void Deselect() {
    if (_selectable) _selectable->SetSelected(false);
  }

 private:
  T* Self() { return static_cast<T*>(this); }
  void React(T* tapped) {
    if (IsConditionToSelect(Self(), tapped)) {
      Select();
      _onSelected.Invoke(Self());
    } else if (IsConditionToDeselect(Self(), tapped)) {
      Deselect();
    }
  }
  // One event per button class, shared by all its live buttons.
  static Engine::Event<T*>& SucceededClick() {
    static Engine::Event<T*> event;
    return event;
  }

  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<SelectableMonoBehavior> _selectable;
  Engine::Event<T*> _onSelected;
};

}  // namespace Game::Scripts
