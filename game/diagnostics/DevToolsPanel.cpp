/*
 * Slides a panel's width between zero and the width measured when it was wired, and turns an
 * indicator to match. A click passes through ClickSwitch to SwitchState, which flips _isVisible,
 * calls Show or Hide and then raises the state event that the indicator answers with a rotation of
 * its own. _tween holds the current slide and is killed before another begins. The full width has
 * to be measured before Start collapses the panel.
 */
#include "game/diagnostics/DevToolsPanel.h"

#include "audio/core/ButtonClickSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/diagnostics/ScreenSpaceDraggableUI.h"

namespace DevTools {

const bool DevToolsPanel::registered = Engine::TypeBuilder<DevToolsPanel>("DevToolsPanel")
                                           .Base<Engine::Behaviour>()
                                           .Field("_panel", &DevToolsPanel::_panel)
                                           .Field("_showDuration", &DevToolsPanel::_showDuration)
                                           .Method("OnClick", &DevToolsPanel::OnClick)
                                           .Done();

const bool DevToolsPanelStateIndicator::registered =
    Engine::TypeBuilder<DevToolsPanelStateIndicator>("DevToolsPanelStateIndicator")
        .Base<Engine::Behaviour>()
        .Field("_panel", &DevToolsPanelStateIndicator::_panel)
        .Field("_rotateTime", &DevToolsPanelStateIndicator::_rotateTime)
        .Field("_hiddenRotation", &DevToolsPanelStateIndicator::_hiddenRotation)
        .Done();

void DevToolsPanel::SetUp(Engine::UI::RectTransform* panel, DragAndDrop::ScreenSpaceDraggableUI* handle,
                          float showDuration) {
  _panel = panel;
  _showDuration = showDuration;
  // The old handler goes before _draggable is replaced. If it stayed on the same handle, one click
  // would switch the panel twice and leave it as it was.
  if (_draggable) _draggable->OnClicked().Remove(_clickHandler);
  _draggable = handle;
  // Show and Hide do nothing while this is zero or less, so the panel must have its full width
  // when it is measured.
  _initialWidth = PanelWidth();
  Bind();
}

void DevToolsPanel::Awake() {
  if (!_draggable) _draggable = GetGameObject()->GetComponent<DragAndDrop::ScreenSpaceDraggableUI>();
  _initialWidth = PanelWidth();
  Bind();
}

void DevToolsPanel::Bind() {
  if (!_draggable) return;
  _clickHandler = _draggable->OnClicked().Add([this] { ClickSwitch(); });
}

void DevToolsPanel::Start() {
  // Shutting the panel here agrees with _isVisible starting as false.
  SetPanelWidth(0);
  if (_panel) _panel->GetGameObject()->SetActive(false);
}

void DevToolsPanel::OnDestroy() {
  // The tween calls back into this object and the click handler captures it, so both have to be
  // gone before it is.
  _tween.Kill();
  if (_draggable) _draggable->OnClicked().Remove(_clickHandler);
}

float DevToolsPanel::PanelWidth() const { return _panel ? _panel->Width() : 0; }

void DevToolsPanel::SetPanelWidth(float width) {
  if (_panel) _panel->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, width);
}

void DevToolsPanel::ClickSwitch() {
  ORBEX::ButtonClickSound::Play();
  SwitchState();
}

void DevToolsPanel::SwitchState() {
  const bool wasVisible = _isVisible;
  _isVisible = !_isVisible;
  if (wasVisible) Hide();
  else Show();
  // Listeners get the new state at once, not when the slide ends, and IsVisible already gives the
  // same answer.
  _onStateChanged.Invoke(_isVisible);
}

void DevToolsPanel::Show() {
  if (!_panel || _initialWidth <= 0) return;
  _tween.Kill();
  _panel->GetGameObject()->SetActive(true);
  // The time covers only the part still shut. With 150 of 600 units open the share is 0.75, so a
  // 0.3 s slide takes 0.225 s.
  const float share = 1 - PanelWidth() / _initialWidth;
  _tween = Engine::Tweens::On(this, &DevToolsPanel::PanelWidth, &DevToolsPanel::SetPanelWidth, _initialWidth,
                              _showDuration * share)
               .SetEase(Engine::Ease::OutQuad)
               .SetUpdate(true);
}

void DevToolsPanel::Hide() {
  if (!_panel || _initialWidth <= 0) return;
  _tween.Kill();
  // Here the open part counts: 150 of 600 units gives 0.25, so a 0.3 s slide takes 0.075 s.
  const float share = PanelWidth() / _initialWidth;
  // The completion captures its own Ref instead of this and tests it, because the panel may be
  // destroyed before the slide ends. Deactivation waits for the completion so that the closing
  // stays visible.
  Engine::Ref<Engine::UI::RectTransform> panel = _panel;
  _tween = Engine::Tweens::On(this, &DevToolsPanel::PanelWidth, &DevToolsPanel::SetPanelWidth, 0.0f,
                              _showDuration * share)
               .SetEase(Engine::Ease::InQuad)
               .SetUpdate(true)
               .OnComplete([panel] {
                 if (panel) panel->GetGameObject()->SetActive(false);
               });
}

void DevToolsPanelStateIndicator::OnEnable() {
  // The subscription lasts only while the component is enabled, so state changes in between do not
  // turn the arrow.
  if (_panel)
    _handler = _panel->OnStateChanged().Add(
        Engine::Delegate<void(bool)>(this, &DevToolsPanelStateIndicator::OnStateChanged));
}

void DevToolsPanelStateIndicator::OnDisable() {
  if (_panel) _panel->OnStateChanged().Remove(_handler);
  _tween.Kill();
}

float DevToolsPanelStateIndicator::ZAngle() const { return GetTransform()->LocalEulerAngles().z; }

void DevToolsPanelStateIndicator::SetZAngle(float degrees) {
  // The angles are read back first so that x and y keep their values and only z changes.
  Engine::Vector3 euler = GetTransform()->LocalEulerAngles();
  euler.z = degrees;
  GetTransform()->SetLocalEulerAngles(euler);
}

void DevToolsPanelStateIndicator::OnStateChanged(bool visible) {
  _tween.Kill();
  const float current = ZAngle();
  if (visible) {
    // With the default of 270 the target is 90. A turn from 270 takes the whole _rotateTime, and
    // one from 180 takes two thirds of it.
    _tween = Engine::Tweens::On(this, &DevToolsPanelStateIndicator::ZAngle, &DevToolsPanelStateIndicator::SetZAngle,
                                _hiddenRotation - 180, current / _hiddenRotation * _rotateTime)
                 .SetEase(Engine::Ease::OutQuad);
  } else {
    // The time shrinks as the arrow nears its hidden angle: from 90 it is 180 / 270 of
    // _rotateTime, about 0.27 s by default.
    _tween = Engine::Tweens::On(this, &DevToolsPanelStateIndicator::ZAngle, &DevToolsPanelStateIndicator::SetZAngle,
                                _hiddenRotation, _rotateTime * ((_hiddenRotation - current) / _hiddenRotation))
                 .SetEase(Engine::Ease::InQuad);
  }
}

}  // namespace DevTools
