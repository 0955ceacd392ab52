#pragma once
// ServiceFade: the one full-screen curtain of the process, made on first use from the
// resource template "FadeScreen" as the first child of the service canvas (other service
// panels draw above it). It darkens and clears the screen as an alpha fade of its background
// or as a wipe of its first child's fill image, switches the loading UI (its children), and
// tells receivers when the screen begins to get dark and when it is fully visible again.
// Receivers are held weakly: one destroyed without unregistering is dropped, never called.
// Fades run in unscaled time, so they also run while the game is paused.
//
// Any new fade or wipe first ends a running alpha fade (its callback runs) and stops a
// running wipe (its end effects are dropped), so one curtain is never driven twice.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/AgentObject.h"
#include "framework/core/IFadeCallbackReceiver.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace UI
}  // namespace Engine

namespace ORBEX {

class ServiceFade : public AgentObject<ServiceFade> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* prefabPath = "FadeScreen";

  static Engine::RoutineHandle FadeScreen(float target_alpha, float duration, Callback callback);
  static Engine::RoutineHandle FadeScreen(float target_alpha, float duration, Callback callback,
                                          Engine::Color background_color);
  static Engine::RoutineHandle FadeScreenFillAmount(float target, float duration, Callback callback,
                                                    bool visible_loading_ui);
  static void SetAlpha(float target_alpha);
  static void FinishJob();
  static void ShowLoadingUI();
  static void HideLoadingUI();
  static void AddReceiver(IFadeCallbackReceiver* receiver);
  static void RemoveReceiver(IFadeCallbackReceiver* receiver);
  template <typename T>
  static T* FindReceiver() {
    for (IFadeCallbackReceiver* r : Receivers())
      if (auto* t = dynamic_cast<T*>(r)) return t;
    return nullptr;
  }
  template <typename T>
  static void RemoveReceiver() {
    for (IFadeCallbackReceiver* r : std::vector<IFadeCallbackReceiver*>(Receivers()))
      if (dynamic_cast<T*>(r)) RemoveReceiver(r);
  }
  // The live receivers (destroyed ones are dropped); valid until the next call.
  static const std::vector<IFadeCallbackReceiver*>& Receivers();
  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();
  static void SceneTransition(bool open, Callback callback, float fade_time);

  // The curtain as it is now (none before the first fade).
  static float CurrentAlpha();
  static float CurrentFillAmount();
  static bool IsCurtainShown();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  static ServiceFade* EnsureCurtain();
  static void StopWipe();
  void SetLoadingUI(bool visible);
  void HideCurtain();

  Engine::Ref<Engine::UI::CanvasGroup> _fade_group;
  std::vector<Engine::Ref<Engine::GameObject>> _children;
  Engine::Ref<Engine::UI::Graphic> _background;
  Engine::Ref<Engine::UI::Image> _imageFillAmount;
  Engine::Color _default_color{0, 0, 0, 1};

  friend struct FadeRoutines;
};

}  // namespace ORBEX
