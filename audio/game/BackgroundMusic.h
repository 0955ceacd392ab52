#pragma once
// BackgroundMusic: a playlist player that belongs to its scene. It plays the clips of its
// playlist in random order without repeats until every clip has played, each for twice its
// length, fading in and out; then the history starts again. The routine starts with the
// component and ends with it (or with Stop). A playlist without a clip plays nothing and
// says so once.
#include <vector>

#include "audio/core/PlayingSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BackgroundMusic final : public Engine::Behaviour {
 public:
  static constexpr float kDefaultFadeSeconds = 0.5f;  // s: fade in and fade out of each track

  void Play();
  void Stop();

  const ORBEX::Audio::PlayingSound& CurrentTrack() const { return _currentTrack; }
  void SetPlaylist(std::vector<Engine::AudioClipPtr> playlist) { _defaultPlaylist = std::move(playlist); }
  void SetFadeDuration(float seconds) { _musicFadeDuration = seconds; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Routine MusicRoutine();
  Engine::AudioClipPtr PickClip();

  std::vector<Engine::AudioClipPtr> _defaultPlaylist;
  float _musicFadeDuration = kDefaultFadeSeconds;
  ORBEX::Audio::PlayingSound _currentTrack;
  std::vector<Engine::AudioClipPtr> _previousMusic;
  Engine::RoutineHandle _musicRoutine;
};
