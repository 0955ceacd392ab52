/*
 * Turns clicks on a UI button into developer actions through one base class and small final
 * subclasses. The base holds the button and the click subscription, and a subclass supplies
 * OnClick. Switches add a layer: their OnClick is written once and calls Apply, so a new switch
 * only has to say what on and off do.
 */
#pragma once
// DevButton: a button of the developer overlay; each kind does one DevToolsFunctionals action
// (or flips a switch) when its button on the same object is clicked.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "framework/game/Scenes.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
// Declarations are enough here because the header holds these types only through Ref and pointers;
// the source file includes the full ones.
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace DevTools::Buttons {

// Base of the overlay buttons. A subclass that overrides Awake, Start or OnDestroy must call the
// version here, or the button is not found, subscribed or released.
class DevButton : public Engine::Behaviour {
 public:
  virtual void OnClick() = 0;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Engine::Ref<Engine::UI::Button> _button;
  // Identifies this component's subscription, so OnDestroy removes that one and leaves other
  // listeners in place.
  Engine::Event<>::Handler _handler;
};

class DevChangeCoinsButton final : public DevButton {
 public:
  // "+5$" for 5, "-5$" for -5.
  static std::string Label(int amount);
  void OnClick() override;
  void SetAmount(int amount) { _amount = amount; }
  void SetLabel(Engine::UI::Text* text);
  static const bool registered;

 protected:
  void Start() override;

 private:
  // Signed: above zero the click adds diamonds, otherwise it spends the absolute value.
  int _amount = 0;
  Engine::Ref<Engine::UI::Text> _text;
};

class DevChangeFPSButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;

 private:
  // Target frame rate handed to the application on a click; 60 unless the scene file sets another.
  int fpsRate = 60;
};

// A switch that shows its state by tint: white while on, grey while off.
class DevSwitchButton : public DevButton {
 public:
  static constexpr Engine::Color kOn{1, 1, 1, 1};
  static constexpr Engine::Color kOff{0.5f, 0.5f, 0.5f, 1};
  bool State() const { return _state; }
  void SetImage(Engine::UI::Image* image);
  void OnClick() override;

 protected:
  // Repaints whenever the component is enabled, so the tint fits the state before the first click
  // and after the overlay was hidden.
  void OnEnable() override { Refresh(); }
  // Called from OnClick with the new state, after _state has changed and before the repaint.
  virtual void Apply(bool state) = 0;
  void Refresh();

  Engine::Ref<Engine::UI::Image> _image;
  bool _state = false;
};

class DevOrbexDebugButton final : public DevSwitchButton {
 public:
  static const bool registered;

 protected:
  void Apply(bool state) override;
};

class CustomConsoleButton final : public DevSwitchButton {
 public:
  static const bool registered;

 protected:
  void Apply(bool state) override;

 private:
  // Held as a plain object, not as a CustomConsole, so the button depends only on being able to
  // activate it. When unset, a click changes just the state and the tint.
  Engine::Ref<Engine::GameObject> customConsole;
};

class DevPauseButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;
};

class DevQuiteButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;
};

class DevRestartSceneButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;
};

class DevSaveButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;
};

class DevSkipButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;
};

class GoToDevSceneButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;

 private:
  ORBEX::Scenes _scene = ORBEX::Scenes::MainMenu;
};

class GoToPreviousSceneButton final : public DevButton {
 public:
  void OnClick() override;
  static const bool registered;
};

}  // namespace DevTools::Buttons
