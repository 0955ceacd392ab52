/*
 * Plays a recorded run back on a character, one frame at a time. PlayRecord resets the replay
 * clock and the sample index; each Update then advances the clock, poses the bot between the
 * current sample and the next, and steps the index once the clock reaches the next sample's time.
 * When no next sample is left, CompleteReplay ends the run and hands the replay to the listeners.
 */
#include "game/multiplayer/Bot.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/GameParticleVisuals.h"

namespace Game::Scripts::BotSystem {

const bool Bot::registered = Engine::TypeBuilder<Bot>("Bot")
                                 .Base<Engine::Behaviour>()
                                 .Field("characterAnimator", &Bot::characterAnimator)
                                 .Field("characterEquipData", &Bot::characterEquipData)
                                 .Field("characterSounder", &Bot::characterSounder)
                                 .Field("nickName", &Bot::nickName)
                                 .Field("lookCamera", &Bot::lookCamera)
                                 .Done();

void Bot::Awake() {
  if (characterSounder) characterSounder->Initialize();
}

void Bot::PlayRecord(ReplayPtr replay, const std::string& name) {
  // Activation goes first so that a bot waking here has its sounder initialised by Awake before
  // the sound below is played.
  GetGameObject()->SetActive(true);
  if (characterSounder) characterSounder->PlayDeathToRespawn();
  // Looked up only while unset, so a camera given through SetLookCamera is kept.
  if (!lookCamera)
    if (Engine::Camera* camera = Engine::Camera::Main()) lookCamera = camera->GetTransform();
  _playSpeed = Engine::Random::Range(kMinPlaySpeed, kMaxPlaySpeed);
  if (nickName) nickName->SetText(name);
  // A null replay becomes an empty one, so Update can read _replay without a check; with no
  // samples the run completes on the next Update.
  _replay = replay ? std::move(replay) : std::make_shared<const BotReplay>();
  _currentReplayDataIndex = 0;
  _timer = 0;
  _isPlayRecord = true;
}

void Bot::Update() {
  if (!_isPlayRecord) return;
  const auto& samples = _replay->recordDatas;
  const int count = static_cast<int>(samples.size());
  // The pair below reads one past the index, so the last usable index is count - 2: with 5 samples
  // the run completes in the Update that finds index 4, one after the last sample was passed.
  if (count < 2 || _currentReplayDataIndex >= count - 1) {
    CompleteReplay();
    return;
  }
  // At a speed of 0.9 a frame of 0.02 s moves the clock by 0.018 s.
  _timer += Engine::Time::DeltaTime() * _playSpeed;
  const BotRecordData& cur = samples[static_cast<std::size_t>(_currentReplayDataIndex)];
  const BotRecordData& next = samples[static_cast<std::size_t>(_currentReplayDataIndex) + 1];
  ReplayTransform(cur, next);
  // One sample passed per frame at most: a frame longer than a sample gap catches up later.
  if (_timer >= next.time) {
    // Played only as the index leaves this pair, so a change of state sounds once and not on each
    // frame spent between the samples.
    PlaySounds(cur.animationState, next.animationState);
    ++_currentReplayDataIndex;
  }
  TurnLabelToCamera();
}

void Bot::ReplayTransform(const BotRecordData& cur, const BotRecordData& next) {
  const float interval = next.time - cur.time;
  // Samples of one time (or out of order) have no span to move along: show the later one
  // rather than divide by nothing.
  float t = interval > 0 ? (_timer - cur.time) / interval : 1.0f;
  // With samples at 1.0 s and 1.2 s a clock at 1.05 s gives 0.25. The clamp holds the bot at the
  // later sample when a long frame has carried the clock past it.
  t = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
  const Engine::Vector3 from = cur.transformData.position;
  const Engine::Vector3 to = next.transformData.position;
  // Across a gap of kSnapDistance or more the bot waits at the earlier point, and appears at the
  // far one when the index moves on and that sample becomes cur.
  const Engine::Vector3 position = glm::distance(from, to) < kSnapDistance ? from + (to - from) * t : from;
  const Engine::Quaternion rotation = Engine::Rotation::Slerp(cur.transformData.rotation, next.transformData.rotation,
                                                              t);
  GetTransform()->SetPositionAndRotation(position, rotation);
  if (characterAnimator) characterAnimator->SetState(cur.animationState);
}

// Only entering Jump, or leaving it for Idle or Run, makes a sound; staying in Jump or leaving it
// for another state is silent.
void Bot::PlaySounds(AnimationState current, AnimationState next) {
  if (!characterSounder) return;
  if (current != AnimationState::Jump && next == AnimationState::Jump) characterSounder->PlayJump();
  else if (current == AnimationState::Jump && (next == AnimationState::Idle || next == AnimationState::Run))
    characterSounder->PlayLandingSmall();
}

void Bot::CompleteReplay() {
  // Cleared before the event is raised: a listener may start the next run from its handler, and
  // clearing the flag afterwards would stop that run.
  _isPlayRecord = false;
  if (characterSounder) characterSounder->PlayDeathToRespawn();
  if (Level::GameParticleVisuals* particles = Level::GameParticleVisuals::Instance())
    particles->PlayParticle(Level::GameParticleType::CharacterSmokeExplosion,
                            GetTransform()->Position() + Engine::Vectors::Up * kSmokeHeight);
  OnCompleteReplay.Invoke(this, _replay);
}

void Bot::TurnLabelToCamera() {
  Engine::Transform* camera = lookCamera.Get();
  Engine::Transform* label = nickName ? nickName->GetTransform() : nullptr;
  if (!camera || !label) return;
  const Engine::Vector3 up = label->Up();
  Engine::Vector3 d = camera->Position() - label->Position();
  // Level with the label's own up, so the text stands upright whatever the camera's height.
  if (glm::dot(up, up) > 0) d -= up * (glm::dot(d, up) / glm::dot(up, up));
  // A camera straight above or below the label leaves almost nothing once the up part is removed,
  // and normalising a zero vector gives no usable direction.
  if (glm::dot(d, d) <= kMinLookDistanceSquared) return;
  // The negation points the label's forward axis away from the camera.
  label->SetRotation(Engine::Rotation::LookRotation(-glm::normalize(d), up));
}

}  // namespace Game::Scripts::BotSystem
