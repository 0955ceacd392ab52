#pragma once
// FakeFadeScreen: the loading curtain's component (template "Prefabs/UI/FakeFadeScreen", a
// full-screen canvas whose canvas group is the curtain's opacity).
//
// Each ResetState makes it opaque and active and starts its minimum time: kMinimumSeconds of
// game time, after which OnFadeReady is raised (a later ResetState restarts the count, so
// readiness always follows the latest Show). FadeOut lowers the alpha linearly to 0 over
// fadeOutDuration of game time and then deactivates the object; StopFade ends a running
// fade where it is. Both waits are in scaled time: at time scale 0 the curtain neither gets
// ready nor fades.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::Scripts::Infrastructure {

class FakeFadeScreen final : public Engine::Behaviour {
 public:
  static constexpr float kMinimumSeconds = 3.0f;  // s of game time a curtain stays up at least

  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  float fadeOutDuration = 0.5f;  // s of game time
  Engine::Event<> OnFadeReady;

  void ResetState();
  Engine::Task<> FadeOut();
  void StopFade() {
    ++_fade;
    _fading = false;
  }
  bool IsFading() const { return _fading; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static Engine::Task<> WaitAndRaiseReady(Engine::Ref<FakeFadeScreen> curtain, std::uint64_t shown);

  std::uint64_t _shown = 0;  // counts ResetState calls; a minimum-time wait counts for the latest only
  std::uint64_t _fade = 0;   // counts fades and stops; a fade goes on while its number is the latest
  bool _fading = false;
};

}  // namespace Game::Scripts::Infrastructure
