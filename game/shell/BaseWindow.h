#pragma once
// BaseWindow: the base of the game's windows (the HUD, the level panels, the inventory and
// rating windows). A window shows and hides by fading its canvas group in unscaled time, so
// it fades while the game is paused, and may report every opening to analytics.
//
// Template fields: windowId (an empty one takes the object's name), groupId, fadeDuration
// (seconds, default 0.3), SendAnalytics. The canvas group is taken from the window's object
// when it is created; without one the window shows and hides at once.
//
// Show(): activates the object and fades the alpha to 1 from where it is (a running fade is
//   stopped, not completed); when the fade starts the group takes input again. With
//   SendAnalytics set, every Show sends "Open_panel" {"panel_name": windowId}.
// Hide(): fades the alpha to 0; when the fade ends the group stops taking input and the
//   object is deactivated.
// Data files bind buttons to "Show" and "Hide" (the close buttons of the templates).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/ISendAnalyticsService.h"
#include "game/shell/WindowGroupId.h"

namespace Game::Scripts::Infrastructure {

class BaseWindow : public Engine::Behaviour {
 public:
  static constexpr float kDefaultFadeDuration = 0.3f;  // s of unscaled time

  std::string windowId;
  WindowGroupId groupId = WindowGroupId::None;
  float fadeDuration = kDefaultFadeDuration;
  bool SendAnalytics = false;

  void Construct(std::shared_ptr<ISendAnalyticsService> sendAnalyticsService);

  // A window made inactive has not awoken when it is registered, so the id and the canvas
  // group are also completed on first use.
  const std::string& WindowId();
  WindowGroupId GroupId() const { return groupId; }
  Engine::UI::CanvasGroup* GetCanvasGroup();

  virtual void Show();
  virtual void Hide();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  // The creation hook: takes the canvas group and fills an empty id with the object's name.
  void Awake() override;

 private:
  void StopFade();

  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
  Engine::Tween _fadeTween;
  std::shared_ptr<ISendAnalyticsService> _sendAnalyticsService;
};

}  // namespace Game::Scripts::Infrastructure
