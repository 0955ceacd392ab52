#pragma once
// ShowAdsByTimer: timed ad breaks in a level built on the scene-placed flow. Once showAdsTime
// seconds of play (game time, not while paused) have passed and an interstitial is ready, the
// next checkpoint the player reaches (or at once, with autoShow) opens the time-to-break
// window, counts "3", "2", "1" a second apart, shows the interstitial and reopens the
// gameplay window; then play time counts again from zero.
//
// The break ends when the interstitial is shown, or when the ad manager reports it closed
// (which is also how a show that fails is reported), so an ad that never appears cannot hold
// the level paused for good.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace Game::Scripts::CheckpointSystem {
class CheckpointsSystem;
}
namespace Game::Scripts::Windows {
class WindowsSystem;
namespace Implementations {
class TimeToBreakWindow;
}
}  // namespace Game::Scripts::Windows

namespace Game::Scripts::Ads {

class ShowAdsByTimer : public Engine::Behaviour {
 public:
  static constexpr int CountdownFrom = 3;

  // Keeps the three, listens to checkpoint changes and starts the cycle (once).
  void Initialize(Windows::WindowsSystem* windowsSystem, Windows::Implementations::TimeToBreakWindow* timeToBreakWindow,
                  CheckpointSystem::CheckpointsSystem* checkpointsSystem);
  void ResetTime() { _currentTime = 0; }
  void SetPause(bool pause) { isPause = pause; }
  // A checkpoint change: the break may start once the time has passed and an ad is ready.
  void ShowIfCan();

  bool IsPause() const { return isPause; }
  bool CanShow() const { return _canShow; }
  float CurrentTime() const { return _currentTime; }
  bool InBreak() const { return _inBreak; }

  float showAdsTime = 90;
  bool isPause = false;
  bool autoShow = false;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  // A timer whose switcher, window and checkpoint system are set on the scene starts itself.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool listen);
  Engine::Task<> Cycle();
  Engine::Task<> Break();
  void SetCountdown(int value);
  void EndBreak();

  Engine::Ref<Windows::WindowsSystem> _windowsSystem;
  Engine::Ref<Windows::Implementations::TimeToBreakWindow> _timeToBreakWindow;
  Engine::Ref<CheckpointSystem::CheckpointsSystem> _checkpointsSystem;
  bool _canShow = false;
  bool _cycleStarted = false;
  bool _listening = false;
  bool _inBreak = false;
  bool _adDone = false;
  float _currentTime = 0;
};

}  // namespace Game::Scripts::Ads
