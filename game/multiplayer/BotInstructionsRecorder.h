#pragma once
// BotInstructionsRecorder: the developer tool that records the player's runs as replays for
// the ghost bots. It does nothing unless recording mode (GlobalRecording, the developer
// overlay's toggle) is on. Then each checkpoint the level registers ends the running recording
// and starts one from there, the key R stops and saves the running recording or starts one by
// hand, and each recording is written as the next numbered replay file.
//
// A sample is due every recordInterval of the recording clock; a due sample equal to the last
// one is not stored and the clock stands still, so a bot replaying the run never waits where the
// player stood. A recording that reaches the file format's reach (655.35 s of clock, or a
// position beyond +-3276.7) ends there, saved, with a warning, rather than wrap.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/game/Scenes.h"
#include "game/gameplay/Character.h"
#include "game/multiplayer/BotReplay.h"

namespace Game::Scripts::BotSystem {

class BotInstructionsRecorder : public Engine::Behaviour {
 public:
  static constexpr int kRecordingFrameRate = 90;  // frames per s while recording mode is on

  // The recorder of the current level, or null.
  static BotInstructionsRecorder* Instance() { return _instance.Get(); }
  static bool GlobalRecording() { return _globalRecording; }
  static void SetGlobalRecording(bool on) { _globalRecording = on; }

  // Each does nothing outside recording mode.
  void StartRecord(int checkpointIndex);
  void StopRecord(bool saveRecord);
  void StopRecordAndTrySave() { StopRecord(!_isPause); }
  void StopRecordBecauseBug() { StopRecord(false); }
  // Takes back the file the last save wrote: the next save writes over it. Once per save.
  void LastRecordedFileIsBug();
  void PauseRecord(bool pause) { _isPause = pause; }
  bool IsPause() const { return _isPause; }
  // Takes one sample; false when it was not stored.
  bool Record();

  bool IsRecording() const { return _isRecording; }
  int RecordCheckpointIndex() const { return _recordCheckpointIndex; }
  float RecordTimer() const { return _timer; }
  const std::vector<BotRecordData>& RecordedInputs() const { return _recordedInputs; }
  // The character whose runs are recorded and whose death stops a recording; also after start,
  // as a level that sets its character up from its own initializer hands it in late.
  void SetCharacter(Level::Character* character);
  void SetRecordInterval(float seconds) { _recordInterval = seconds; }
  // The level whose runs it records: their files go into that scene's folder.
  void SetScene(ORBEX::Scenes scene) { _scene = scene; }
  ORBEX::Scenes Scene() const { return _scene; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ListenToDeath();

  static inline Engine::Ref<BotInstructionsRecorder> _instance;
  static inline bool _globalRecording = false;

  Engine::Ref<Level::Character> _character;
  float _recordInterval = 0.1f;  // s of the recording clock
  std::vector<BotRecordData> _recordedInputs;
  bool _isRecording = false;
  bool _isPause = false;
  float _timer = 0;           // s: the recording clock
  float _lastRecordTime = 0;  // s: the clock at the last stored sample
  int _recordCheckpointIndex = -1;
  bool _deathSubscribed = false;
  bool _started = false;
  bool _lastSaveCanBeTakenBack = false;
  ORBEX::Scenes _scene = ORBEX::Scenes::GameScene;
};

}  // namespace Game::Scripts::BotSystem
