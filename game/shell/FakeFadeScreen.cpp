/*
 * Runs the curtain as coroutines guarded by two counters: ResetState and FadeOut each take a new
 * number, and a coroutine that wakes to find its number outdated ends without touching the
 * curtain. ResetState stops a running fade first, then restores the curtain and starts the wait
 * that ends in OnFadeReady.
 */
#include "game/shell/FakeFadeScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"

namespace Game::Scripts::Infrastructure {

const bool FakeFadeScreen::registered = Engine::TypeBuilder<FakeFadeScreen>("FakeFadeScreen")
                                            .Base<Engine::Behaviour>()
                                            .Field("canvasGroup", &FakeFadeScreen::canvasGroup)
                                            .Field("fadeOutDuration", &FakeFadeScreen::fadeOutDuration)
                                            .Done();

void FakeFadeScreen::ResetState() {
  StopFade();
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  GetGameObject()->SetActive(true);
  WaitAndRaiseReady(Engine::Ref<FakeFadeScreen>(this), ++_shown).Forget();
}

// Static and given a Ref because the curtain may be destroyed during the wait; the Ref is tested
// before the counter is read.
Engine::Task<> FakeFadeScreen::WaitAndRaiseReady(Engine::Ref<FakeFadeScreen> curtain, std::uint64_t shown) {
  auto wait = Engine::Tasks::DelaySeconds(kMinimumSeconds);
  co_await wait;
  if (curtain && curtain->_shown == shown) curtain->OnFadeReady.Invoke();
}

Engine::Task<> FakeFadeScreen::FadeOut() {
  if (!canvasGroup) co_return;
  Engine::Ref<FakeFadeScreen> self(this);
  const std::uint64_t fade = ++_fade;
  _fading = true;
  const float start = canvasGroup->Alpha();
  float elapsed = 0;
  while (elapsed < fadeOutDuration) {
    elapsed += Engine::Time::DeltaTime();
    // Interpolates from the alpha at the start of the fade: from 1 with a duration of 0.5 s, 0.25
    // s elapsed gives 0.5. The clamp keeps a long last frame from going below 0.
    canvasGroup->SetAlpha(start + (0.0f - start) * std::clamp(elapsed / fadeOutDuration, 0.0f, 1.0f));
    auto next = Engine::Tasks::NextFrame();
    co_await next;
    if (!self || !canvasGroup) co_return;
    if (fade != _fade) co_return;  // stopped (a Show put the curtain back up) or overtaken by a newer fade
  }
  canvasGroup->SetAlpha(0.0f);
  GetGameObject()->SetActive(false);
  _fading = false;
}

}  // namespace Game::Scripts::Infrastructure
