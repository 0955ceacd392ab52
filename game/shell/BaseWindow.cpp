/*
 * Fades a window in and out with at most one tween held at a time. Show and Hide both stop the
 * running fade first, so the latest call decides where the window ends up. The tween callbacks
 * hold Refs instead of raw pointers, because the window or its group may be destroyed before a
 * fade starts or ends.
 */
#include "game/shell/BaseWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Infrastructure {

using Engine::UI::CanvasGroup;

const bool BaseWindow::registered = Engine::TypeBuilder<BaseWindow>("BaseWindow")
                                        .Base<Engine::Behaviour>()
                                        .Field("windowId", &BaseWindow::windowId)
                                        .Field("groupId", &BaseWindow::groupId)
                                        .Field("fadeDuration", &BaseWindow::fadeDuration)
                                        .Field("SendAnalytics", &BaseWindow::SendAnalytics)
                                        .Method("Show", &BaseWindow::Show)
                                        .Method("Hide", &BaseWindow::Hide)
                                        .Done() &&
                                    Engine::InjectionRegistry::Register(&BaseWindow::Construct);

void BaseWindow::Construct(std::shared_ptr<ISendAnalyticsService> sendAnalyticsService) {
  _sendAnalyticsService = std::move(sendAnalyticsService);
}

void BaseWindow::Awake() {
  if (!GetCanvasGroup())
    Engine::Log::Warning("BaseWindow '" + WindowId() +
                         "': the window has no CanvasGroup, so it shows and hides without fading");
}

const std::string& BaseWindow::WindowId() {
  if (windowId.empty()) windowId = GetGameObject()->Name();
  return windowId;
}

CanvasGroup* BaseWindow::GetCanvasGroup() {
  // A found group is cached. While there is none, each call searches again, so a group added later
  // is still picked up.
  if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
  return _canvasGroup.Get();
}

void BaseWindow::Show() {
  GetGameObject()->SetActive(true);
  StopFade();
  if (CanvasGroup* group = GetCanvasGroup()) {
    Engine::Ref<CanvasGroup> fading(group);
    // The tween starts from the current alpha. If Hide had reached 0.4, Show goes from 0.4 to 1
    // and still takes the full fadeDuration.
    _fadeTween = Engine::Tweens::On(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, fadeDuration)
                     .SetUpdate(true)
                     .OnStart([fading] {
                       if (!fading) return;
                       fading->SetInteractable(true);
                       fading->SetBlocksRaycasts(true);
                     });
  }
  if (!SendAnalytics) return;
  if (_sendAnalyticsService) _sendAnalyticsService->Send("Open_panel", {{"panel_name", WindowId()}});
  else
    Engine::Log::Warning("BaseWindow '" + WindowId() +
                         "': no analytics sender was injected; \"Open_panel\" is not sent");
}

void BaseWindow::Hide() {
  StopFade();
  CanvasGroup* group = GetCanvasGroup();
  if (!group) {
    GetGameObject()->SetActive(false);
    return;
  }
  Engine::Ref<CanvasGroup> fading(group);
  Engine::Ref<Engine::GameObject> window(GetGameObject());
  _fadeTween = Engine::Tweens::On(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, fadeDuration)
                   .SetUpdate(true)
                   .OnComplete([fading, window] {
                     if (fading) {
                       fading->SetInteractable(false);
                       fading->SetBlocksRaycasts(false);
                     }
                     // Checked apart from the group, since the group can be gone while the
                     // window's object remains and still has to be deactivated.
                     if (window) window->SetActive(false);
                   });
}

void BaseWindow::StopFade() {
  // Killing without completing matters when Show interrupts Hide: running Hide's completion step
  // would deactivate the object that Show has just activated.
  if (_fadeTween) _fadeTween.Kill(false);
  _fadeTween = {};
}

}  // namespace Game::Scripts::Infrastructure
