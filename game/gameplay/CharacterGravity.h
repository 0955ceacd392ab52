#pragma once
// CharacterGravity: which of six axis directions pulls the character, and the switches between
// them. The movement and the ground check work in its frame and read GetGravityVector() every
// step. A smooth switch points the vector at the new floor at once while its strength ramps up
// from 0 and the body turns towards the new up, so the fall begins without a jolt; the type in
// force changes only at the end, when OnGravityChanged is raised.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Scripts::Character {

class CharacterGravity : public Engine::Behaviour {
 public:
  // The direction gravity pulls towards.
  enum class GravityType { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, Forward = 5, Backward = 6 };

  static Engine::Vector3 GravityDirection(GravityType type);

  // Not normalised: its length is the strength of a switch under way (1 when idle).
  Engine::Vector3 GetGravityVector() const;

  // The gravity zone's switch: turns the body to the zone, pushes it off the old floor and
  // plays the switch sound. A duration of 0 or less switches within the call.
  void SetGravityType(GravityType newType, float transitionDuration, Engine::Transform* platform);
  // A switch without alignment, sound or push: the body turns by the change of direction.
  void SetGravityType(GravityType newType, float transitionDuration);
  // The test switch of testGravity over testDuration.
  void SwitchGravity();
  // At once, without start event or sound (putting the character back at a checkpoint).
  void ForceSetGravityType(GravityType newType);

  // The body orientation for a type next to a zone; remembers the zone as the current platform.
  Engine::Quaternion AlignCharacterOrientation(GravityType type, Engine::Transform* platform);
  Engine::Quaternion AlignCharacterOrientation(GravityType type);

  GravityType CurrentGravityType() const { return gravityType; }
  float GravityValue() const { return gravityValue; }
  bool IsProcessSwitching() const { return _isProcessSwitching; }
  void SetIsProcessSwitching(bool switching) { _isProcessSwitching = switching; }
  Engine::Rigidbody* TargetRigidbody() const { return targetRigidbody.Get(); }
  void SetTargetRigidbody(Engine::Rigidbody* body) { targetRigidbody = body; }
  void SetGravityValue(float value) { gravityValue = value; }
  Engine::Transform* CurrentPlatform() const { return currentPlatform.Get(); }

  Engine::Event<GravityType>& OnGravityChanged() { return _onGravityChanged; }
  Engine::Event<GravityType, float>& OnStartGravityChange() { return _onStartGravityChange; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  void StartRequest(GravityType newType, float duration);
  // The part both switches share: false when nothing is left to run (no change, or an instant
  // one, aligned to `platform` when given); true when a smooth switch should start.
  bool BeginSwitch(GravityType newType, float transitionDuration, Engine::Transform* platform);
  bool NeedsNoSwitch(GravityType newType) const;
  void StopSwitch();
  void Complete(GravityType newType);
  Engine::Routine SmoothSwitch(GravityType newType, float duration, Engine::Ref<Engine::Transform> platform);
  Engine::Routine SmoothTurn(GravityType newType, float duration);

  GravityType gravityType = GravityType::Down;
  float gravityValue = 9.8f;
  Engine::Ref<Engine::Rigidbody> targetRigidbody;
  GravityType testGravity = GravityType::None;
  float testDuration = 1.5f;
  Engine::Ref<Engine::Transform> currentPlatform;

  float _currentGravityMultiplier = 1.0f;
  GravityType _targetGravityType = GravityType::Down;
  Engine::RoutineHandle _switch;
  bool _isProcessSwitching = false;
  Engine::Event<GravityType> _onGravityChanged;
  Engine::Event<GravityType, float> _onStartGravityChange;

  static const bool registered;
};

}  // namespace Game::Scripts::Character
