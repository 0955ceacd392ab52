#pragma once
// SceneMusic: background music that follows the game's scene changes; BgMusicScene and
// PlayMusic are its two configurations. Once started, the component keeps its object across
// scene loads, and only one instance of each kind lives: a copy that a reloaded scene brings
// destroys itself before it subscribes anything.
//
// While started it listens to:
//   - the game's scene-changed event: a random track of the list starts looping as the
//     background music, silent at first and faded in to the music volume over 1 s (no music
//     for a scene of the black list, none when the list holds no usable name);
//   - the shell's scene switcher: the current track fades out over 1 s and stops;
//   - the ad manager: while an interstitial or rewarded ad is on screen the master volume is
//     0; when the ad closes the master volume is put back to what it was before the ad (so a
//     player's mute stays), not to the music volume. The reward alone changes nothing.
// The master volume is never saved here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/game/ISceneLoaderService.h"
#include "audio/game/Sound.h"
#include "engine/core/Component.h"
#include "framework/game/Scenes.h"

namespace Game::Scripts::Sounds {

class SceneMusic : public Engine::Behaviour {
 public:
  static constexpr float kFadeSeconds = 1;  // s: fade in on a scene change, fade out on a switch

  // The shell's switcher; without it the component asks the project container when it starts.
  void Construct(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService);

  void UseSound();
  void MuteSound();
  void Play(ORBEX::Scenes from, ORBEX::Scenes to);
  void SetFadeVolume();
  void Release(ORBEX::Scenes scene);

  const std::shared_ptr<SoundsCore::Sound>& Music() const { return _music; }
  float MusicVolume() const { return _musicVolume; }

  static const bool registered;

 protected:
  SceneMusic(float musicVolume, std::vector<std::string> tracks);

  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Runs once the component has subscribed (first start of the kept instance).
  virtual void OnStarted() {}
  // Runs on every scene change before the track is chosen.
  virtual void OnSceneChange() {}

  std::vector<ORBEX::Scenes> _sceneBlackList;
  std::vector<std::string> _bgMusic;

 private:
  void OnAdClosed();
  void ResolveSceneLoaderService();

  const float _musicVolume;
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoaderService;
  std::shared_ptr<SoundsCore::Sound> _music;
  std::optional<float> _volumeBeforeAd;
  bool _duplicate = false;
  bool _subscribed = false;
};

}  // namespace Game::Scripts::Sounds
