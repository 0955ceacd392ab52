/*
 * Samples a character's pose and animation state on a clock of its own and hands the collected run
 * to BotReplaySaveLoad when the recording stops. Update drives it: a due sample goes through
 * Record, and the clock moves on only when that sample was stored or none was due. The R key, the
 * character's death and outside callers act on the same state, which StopRecord sets back to an
 * empty buffer and a clock of zero for the next run. Outside recording mode neither starting nor
 * stopping has any effect.
 */
#include "game/multiplayer/BotInstructionsRecorder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"
#include "game/multiplayer/BotReplaySaveLoad.h"

namespace Game::Scripts::BotSystem {

const bool BotInstructionsRecorder::registered = Engine::TypeBuilder<BotInstructionsRecorder>("BotInstructionsRecorder")
                                                     .Base<Engine::Behaviour>()
                                                     .Field("character", &BotInstructionsRecorder::_character)
                                                     .Field("recordInterval", &BotInstructionsRecorder::_recordInterval)
                                                     .Field("scene", &BotInstructionsRecorder::_scene)
                                                     .Done();

void BotInstructionsRecorder::Awake() { _instance = this; }

// The started flag is set before the mode check, so a character handed in later is still
// subscribed if recording mode is on by then. One handed in earlier was only stored, and gets its
// subscription here.
void BotInstructionsRecorder::Start() {
  _started = true;
  if (!_globalRecording) return;
  ListenToDeath();
  Engine::Application::SetTargetFrameRate(kRecordingFrameRate);
}

void BotInstructionsRecorder::SetCharacter(Level::Character* character) {
  // The flag tells whether this recorder really added its handler to the old character. Before
  // Start the new character is only stored, since Start subscribes it and doing so twice would add
  // the handler twice.
  if (_deathSubscribed && _character) _character->OnDeath().RemoveTarget(this);
  _deathSubscribed = false;
  _character = character;
  if (_started && _globalRecording) ListenToDeath();
}

void BotInstructionsRecorder::ListenToDeath() {
  if (!_character) return;
  _character->OnDeath().Add({this, &BotInstructionsRecorder::StopRecordAndTrySave});
  _deathSubscribed = true;
}

void BotInstructionsRecorder::OnDestroy() {
  if (_deathSubscribed && _character) _character->OnDeath().RemoveTarget(this);
  // A newer recorder may already have put itself here in its Awake, and must not be cleared by an
  // older one going away.
  if (_instance.Get() == this) _instance = nullptr;
}

void BotInstructionsRecorder::Update() {
  if (!_globalRecording) return;
  if (Engine::Input::GetKeyDown(Engine::KeyCode::R)) {
    if (_isRecording) {
      StopRecord(!_isPause);
    } else {
      _isRecording = true;
      _recordCheckpointIndex = -1;
    }
  }
  if (!_isRecording || _isPause) return;
  if (_timer - _lastRecordTime >= _recordInterval) {
    // Returning early keeps the clock still, so a refused sample stays due and is tried again the
    // next frame. After a recording ended at the format's limit it also keeps the reset clock at
    // zero for the next run.
    if (!Record()) return;
    _lastRecordTime = _timer;
  }
  _timer += Engine::Time::DeltaTime();
}

bool BotInstructionsRecorder::Record() {
  if (!_character) return false;
  BotRecordData sample;
  sample.time = _timer;
  if (auto* animator = _character->CharacterAnimator()) sample.animationState = animator->CurrentAnimationState();
  const Engine::Transform* transform = _character->GetTransform();
  sample.transformData.position = transform->Position();
  sample.transformData.rotation = transform->Rotation();
  if (!_recordedInputs.empty() && sample.Equals(_recordedInputs.back())) return false;
  if (!BotReplayReadWriteFileBytes::Fits(sample)) {
    Engine::Log::Warning(fmt::format(
        "[BotRecorder] the recording ends at {:.2f} s: a replay file holds 655.35 s and positions within +-3276.7",
        _timer));
    StopRecord(!_isPause);
    return false;
  }
  _recordedInputs.push_back(sample);
  return true;
}

void BotInstructionsRecorder::StopRecord(bool saveRecord) {
  if (!_globalRecording) return;
  if (saveRecord) {
    BotReplay replay;
    replay.checkPointIndex = _recordCheckpointIndex;
    replay.recordDatas = _recordedInputs;
    // Raised only by a save that succeeded; after a failed one the flag still speaks for the file
    // written before it.
    if (BotReplaySaveLoad::SaveRecordToFileBin(replay, _scene)) _lastSaveCanBeTakenBack = true;
  }
  _isRecording = false;
  _isPause = false;
  _lastRecordTime = 0;
  _timer = 0;
  _recordedInputs.clear();
  _recordedInputs.shrink_to_fit();
}

void BotInstructionsRecorder::StartRecord(int checkpointIndex) {
  if (!_globalRecording) return;
  // Neither samples nor clock are reset here. They are empty because StopRecord left them so, and
  // a call during a running recording only changes its checkpoint index.
  _isRecording = true;
  _recordCheckpointIndex = checkpointIndex;
}

void BotInstructionsRecorder::LastRecordedFileIsBug() {
  if (!_globalRecording) return;
  // Only the file the last save wrote is taken back: a second press, or one before any save,
  // would point the next save at a good file (or at a negative number).
  if (!_lastSaveCanBeTakenBack) {
    Engine::Log::Warning("[BotRecorder] no recording saved since the last take-back: nothing to take back");
    return;
  }
  _lastSaveCanBeTakenBack = false;
  BotReplaySaveLoad::SetCurrentBotReplayIndex(std::max(0, BotReplaySaveLoad::CurrentBotReplayIndex() - 1));
}

}  // namespace Game::Scripts::BotSystem
