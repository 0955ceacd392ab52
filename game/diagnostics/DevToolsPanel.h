#pragma once
// DevToolsPanel: the developer overlay's panel of controls, slid open and shut in width by a
// tap on its handle. A reversal midway takes only the remaining share of the slide time, and
// the slide runs on the unscaled clock so the panel still works while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class RectTransform;
}
namespace DevTools::DragAndDrop {
class ScreenSpaceDraggableUI;
}

namespace DevTools {

class DevToolsPanel final : public Engine::Behaviour {
 public:
  Engine::Event<bool>& OnStateChanged() { return _onStateChanged; }
  void SwitchState();
  void OnClick() { ClickSwitch(); }
  bool IsVisible() const { return _isVisible; }
  float InitialWidth() const { return _initialWidth; }
  float PanelWidth() const;
  void SetPanelWidth(float width);
  void SetUp(Engine::UI::RectTransform* panel, DragAndDrop::ScreenSpaceDraggableUI* handle, float showDuration);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ClickSwitch();
  void Show();
  void Hide();
  void Bind();

  Engine::Event<bool> _onStateChanged;
  Engine::Ref<Engine::UI::RectTransform> _panel;
  float _showDuration = 0.3f;
  float _initialWidth = 0;
  bool _isVisible = false;
  Engine::Tween _tween;
  Engine::Ref<DragAndDrop::ScreenSpaceDraggableUI> _draggable;
  Engine::Event<>::Handler _clickHandler;
};

// Turns the handle's arrow with the panel's state: towards the panel while it is shown.
class DevToolsPanelStateIndicator final : public Engine::Behaviour {
 public:
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateChanged(bool visible);
  float ZAngle() const;
  void SetZAngle(float degrees);

  Engine::Ref<DevToolsPanel> _panel;
  float _rotateTime = 0.4f;
  float _hiddenRotation = 270;
  Engine::Tween _tween;
  Engine::Event<bool>::Handler _handler;
};

}  // namespace DevTools
