/*
 * Runs one routine that picks a clip, fades it in, waits and fades it out, then repeats. Play
 * starts the routine and Stop ends it; _previousMusic outlives both, so a restart continues the
 * same round.
 */
#include "audio/game/BackgroundMusic.h"

#include <algorithm>

#include "audio/core/AudioControllerBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/EnumerableExtensions.h"

const bool BackgroundMusic::registered = Engine::TypeBuilder<BackgroundMusic>("BackgroundMusic")
                                             .Base<Engine::Behaviour>()
                                             .Field("playlist", &BackgroundMusic::_defaultPlaylist)
                                             .Field("fade_duration", &BackgroundMusic::_musicFadeDuration)
                                             .Done();

void BackgroundMusic::Start() { Play(); }

void BackgroundMusic::Play() {
  // A second Play while the routine runs changes nothing; two routines would fight over
  // _currentTrack.
  if (!_musicRoutine.IsRunning()) _musicRoutine = StartRoutine(MusicRoutine());
}

void BackgroundMusic::Stop() {
  // The routine goes first, so it cannot start another track after this one is stopped.
  StopRoutine(_musicRoutine);
  _musicRoutine = {};
  if (_currentTrack != nullptr) _currentTrack.Stop();
  _currentTrack = {};
}

Engine::AudioClipPtr BackgroundMusic::PickClip() {
  auto unplayed = [this](const Engine::AudioClipPtr& clip) {
    return clip && std::find(_previousMusic.begin(), _previousMusic.end(), clip) == _previousMusic.end();
  };
  if (auto clip = EnumerableExtensions::GetRandomElement(_defaultPlaylist, unplayed)) return clip;
  // Nothing unplayed is left, so a new round begins. If the second pick is null as well, the
  // playlist has no usable clip.
  _previousMusic.clear();
  return EnumerableExtensions::GetRandomElement(_defaultPlaylist, unplayed);
}

Engine::Routine BackgroundMusic::MusicRoutine() {
  while (true) {
    auto clip = PickClip();
    if (!clip) {
      Engine::Log::Error("BackgroundMusic on '" + GetGameObject()->Name() + "': the playlist holds no clip");
      co_return;
    }
    _previousMusic.push_back(clip);
    _currentTrack = ORBEX::Audio::AudioControllerBase::PlayMusic(clip, 1, true);
    // Silence comes first so that the fade rises from 0.
    _currentTrack.Volume(0);
    _currentTrack.FadeVolume(1, _musicFadeDuration);
    // A 90 s clip holds the routine for 180 s, fade-in included. A finished handle has length 0.1,
    // so a track that did not start costs 0.2 s and skips the fade-out.
    auto playing = Engine::Wait::Seconds(2 * _currentTrack.Length());
    co_await playing;
    if (_currentTrack != nullptr) {
      _currentTrack.FadeVolume(0, _musicFadeDuration);
      auto fading = Engine::Wait::Seconds(_musicFadeDuration);
      co_await fading;
    }
  }
}
