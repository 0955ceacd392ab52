#pragma once
// Bot: a ghost bot. A dressed character with a name label that plays one recorded run back:
// every frame it moves between the two samples around its replay clock (slightly slower than
// recorded, by a speed drawn per run), shows the sample's animation state, plays the jump and
// landing sounds where the run jumped and landed, and turns its label to the camera. After the
// last sample it vanishes in a puff of smoke and reports OnCompleteReplay; the bot system then
// hands it another run. Local only: nothing about a bot goes to other players.
//
// The bot holds its replay shared with the bot system, which tells replays apart by identity.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/CharacterAnimator.h"
#include "game/gameplay/CharacterSounder.h"
#include "game/multiplayer/BotReplay.h"
#include "game/progression/CharacterEquipData.h"
#include "game/progression/ICustomizableCharacter.h"

namespace Game::Scripts::BotSystem {

class Bot : public Engine::Behaviour, public CustomizeCharacterSystem::ICustomizableCharacter {
 public:
  using AnimationState = Character::CharacterAnimator::AnimationState;
  using ReplayPtr = std::shared_ptr<const BotReplay>;

  // Times the recorded speed a run plays at, drawn per run: ghosts trail the player a little
  // and two bots on one run drift apart.
  static constexpr float kMinPlaySpeed = 0.85f;
  static constexpr float kMaxPlaySpeed = 1.0f;
  // m: a step this long between samples is a teleport or a respawn, shown as a jump, not a glide.
  static constexpr float kSnapDistance = 10.0f;
  // m above the bot's origin where its vanishing smoke bursts.
  static constexpr float kSmokeHeight = 1.0f;
  // m²: a camera closer to the label than this leaves its rotation alone.
  static constexpr float kMinLookDistanceSquared = 0.001f;

  // Raised once per run, after the last sample (or at once for a run of fewer than two).
  Engine::Event<Bot*, ReplayPtr> OnCompleteReplay;

  // Shows the bot and starts the run from its first sample under the given name.
  void PlayRecord(ReplayPtr replay, const std::string& nickName);
  // Puts the bot between two consecutive samples at the replay clock.
  void ReplayTransform(const BotRecordData& cur, const BotRecordData& next);
  void PlaySounds(AnimationState current, AnimationState next);
  void CompleteReplay();

  bool IsPlayRecord() const { return _isPlayRecord; }
  float PlaySpeed() const { return _playSpeed; }
  const ReplayPtr& Replay() const { return _replay; }
  int CurrentReplayDataIndex() const { return _currentReplayDataIndex; }
  float Timer() const { return _timer; }
  std::string NickName() const { return nickName ? nickName->GetText() : std::string(); }
  Engine::UI::Text* NickNameLabel() const { return nickName.Get(); }

  CustomizeCharacterSystem::CharacterEquipData* GetCharacterEquipData() override { return characterEquipData.Get(); }

  // What the template sets, for a bot put together in code (before it becomes active).
  void SetUp(Character::CharacterAnimator* animator, CustomizeCharacterSystem::CharacterEquipData* equipData,
             Character::CharacterSounder* sounder, Engine::UI::Text* label) {
    characterAnimator = animator;
    characterEquipData = equipData;
    characterSounder = sounder;
    nickName = label;
  }
  void SetLookCamera(Engine::Transform* camera) { lookCamera = camera; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Update() override;

 private:
  void TurnLabelToCamera();

  Engine::Ref<Character::CharacterAnimator> characterAnimator;
  Engine::Ref<CustomizeCharacterSystem::CharacterEquipData> characterEquipData;
  Engine::Ref<Character::CharacterSounder> characterSounder;
  Engine::Ref<Engine::UI::Text> nickName;
  Engine::Ref<Engine::Transform> lookCamera;  // the main camera's when unset

  bool _isPlayRecord = false;
  float _playSpeed = 1;
  ReplayPtr _replay = std::make_shared<const BotReplay>();
  int _currentReplayDataIndex = 0;
  float _timer = 0;  // s of replay time
};

}  // namespace Game::Scripts::BotSystem
