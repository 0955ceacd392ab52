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
  if (windowId.empty()) windowId = GetGameObject()->Name();
  TakeCanvasGroup();
  if (!_canvasGroup)
    Engine::Log::Warning("BaseWindow '" + windowId +
                         "': the window has no CanvasGroup, so it shows and hides without fading");
}

void BaseWindow::TakeCanvasGroup() {
  if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
}

void BaseWindow::Show() {
  GetGameObject()->SetActive(true);
  StopFade();
  TakeCanvasGroup();
  if (CanvasGroup* group = _canvasGroup.Get()) {
    Engine::Ref<CanvasGroup> fading(group);
    _fadeTween = Engine::Tweens::On(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, fadeDuration)
                     .SetUpdate(true)
                     .OnStart([fading] {
                       if (!fading) return;
                       fading->SetInteractable(true);
                       fading->SetBlocksRaycasts(true);
                     });
  }
  if (!SendAnalytics) return;
  if (_sendAnalyticsService) _sendAnalyticsService->Send("Open_panel", {{"panel_name", windowId}});
  else
    Engine::Log::Warning("BaseWindow '" + windowId + "': no analytics sender was injected; \"Open_panel\" is not sent");
}

void BaseWindow::Hide() {
  StopFade();
  TakeCanvasGroup();
  CanvasGroup* group = _canvasGroup.Get();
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
                     if (window) window->SetActive(false);
                   });
}

void BaseWindow::StopFade() {
  if (_fadeTween) _fadeTween.Kill(false);
  _fadeTween = {};
}

}  // namespace Game::Scripts::Infrastructure
