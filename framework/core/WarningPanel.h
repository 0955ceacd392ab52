#pragma once
// WarningPanel: the framework's modal message box, made from the resource template
// "WarningPanel" on the service canvas by every Show. Several panels may be on screen, but
// only the newest shown one is the current panel, which the static calls act on. The
// ready-made modes (please wait, no connection, update the app, try later) and the fluent
// setters fill the template's parts, each of which starts inactive and is shown by the
// setter that uses it. Without the template a Show returns an empty panel that shows nothing
// and ignores every setter, so chained calls still work.
//
// All of its timing is unscaled, so a panel shows, animates and closes while the game is
// paused. Closing is idempotent: a disposed panel stays out of the way (it is neither closed
// twice nor made current again by the ordered views) until it is destroyed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "framework/core/IOrderedView.h"

namespace Engine {
class Animator;
class Sprite;
namespace UI {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace UI
}  // namespace Engine

namespace ORBEX {

class WarningPanel : public Engine::Behaviour, public IOrderedView, public Engine::UI::IPointerClickHandler {
 public:
  using Action = Engine::Delegate<void()>;
  using ToggleAction = Engine::Delegate<void(bool)>;
  static constexpr const char* prefab_path = "WarningPanel";
  static constexpr float kHideAnimationSeconds = 0.5f;  // unscaled: the "Hide" animation's length

  static bool IsShown();
  // The current panel, or none.
  static WarningPanel* Current();
  // A new panel (never none). Below the fade (`layer_above_fade` false) it is the service
  // canvas's first child and, with `isOrderedView`, goes above every ordered view; above
  // the fade it is the last child and never an ordered view.
  static WarningPanel* Show(bool layer_above_fade, bool isOrderedView = true);
  static WarningPanel* Show(const std::string& message, bool layer_above_fade, bool isOrderedView = true);
  // A literal would otherwise pick Show(bool, bool).
  static WarningPanel* Show(const char* message, bool layer_above_fade, bool isOrderedView = true) {
    return Show(std::string(message), layer_above_fade, isOrderedView);
  }
  static WarningPanel* ShowUpdateApplication();
  // The current panel unchanged when there is one.
  static WarningPanel* ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
  static WarningPanel* ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
  // The blinking no-connection picture with a line of text; its OK button, the picture and
  // the background close it.
  static WarningPanel* ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
  static void Hide();

  WarningPanel* SetTitle(const std::string& message);
  WarningPanel* SetMessage(const std::string& message);
  // An empty text hides the toggle; otherwise it is shown at `def_value` without telling
  // anyone, and `on_toggle` (when given) is its only listener from then on.
  WarningPanel* SetToggle(const std::string& toggle_message, ToggleAction on_toggle = {}, bool def_value = true);
  bool TryGetToggleValue(bool& value) const;
  // A click on the image counts as a click on the accept button.
  WarningPanel* SetImage(std::shared_ptr<Engine::Sprite> sprite, bool isBlinking = false);
  WarningPanel* OnAccept(Action on_accept, bool close_on_accept = true);
  WarningPanel* OnCancel(Action on_cancel, bool cloase_on_cancel = true);
  // What a click on the background does: `on_fade_click` (may be none), then with
  // `close_on_click` closing the panel. Replaces an earlier close, keeps earlier actions.
  WarningPanel* OnFadeClick(Action on_fade_click, bool close_on_click);
  WarningPanel* SetEndlessProgress(bool with_rotation = true);
  WarningPanel* HideProgressIndicator();
  WarningPanel* SetProgress(float percent);
  // Closes the panel after `delay` unscaled seconds (below -10: never).
  WarningPanel* HideMessage(float delay);
  WarningPanel* SetEndlessImageBlinking();
  void HideMessage();

  bool IsEmptyPrefab() const { return is_empty_prefab; }
  bool IsDisposed() const { return disposed; }
  bool IsEndlessProgressEnabled() const { return endless_process_enabled; }

  void OnVisibilityChanged(bool visible) override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  static WarningPanel* MakeEmptyPanel();
  static void OnAcceptUpdate();
  void OnImageClick(Engine::UI::PointerEventData* eventData);
  void StopEndlessProgress();
  void TriggerAnimator(const char* trigger);
  Action HideAction() { return Action(this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)); }
  static Engine::Routine EndlessIndicatorAction(Engine::Ref<Engine::UI::Image> fillImage);

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::UI::RectTransform> panel;
  Engine::Ref<Engine::UI::Text> tigle_text;
  Engine::Ref<Engine::UI::Text> warning_text;
  Engine::Ref<Engine::UI::Toggle> toggle;
  Engine::Ref<Engine::UI::Text> toggle_text;
  Engine::Ref<Engine::UI::Image> image;
  Engine::Ref<Engine::UI::Image> process_indicator;
  Engine::Ref<Engine::UI::Button> accept_button;
  Engine::Ref<Engine::UI::Button> cancel_button;
  Engine::Event<> click_on_fade;
  bool is_empty_prefab = false;
  bool endless_process_enabled = false;
  float close_delay = -20;  // below -10: no automatic close
  bool disposed = false;
};

}  // namespace ORBEX
