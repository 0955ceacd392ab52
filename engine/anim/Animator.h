#pragma once
// Animator: runs an AnimatorController on its game object. Updated once per frame in the
// Animation stage (after Update, before LateUpdate) by the scaled delta, or the unscaled one
// in UnscaledTime mode, times Speed().
//
// One update:
//   1. the first update enters the default state (or the state asked by Play);
//      a pending Play jumps to its state at once (no cross-fade)
//   2. state times advance; events passed on the way are sent
//   3. a finished cross-fade makes its destination current (OnStateExit of the source)
//   4. when no cross-fade runs, the first transition that fires starts: any-state
//      transitions first, then the current state's, each in order. A transition fires when
//      all its conditions hold and, with an exit time, the state's normalized time has
//      reached it (every loop for exit times below 1). The triggers it tested are consumed.
//      A zero duration switches at once; otherwise the destination fades in over
//      `duration` seconds (OnStateEnter now, the source's OnStateExit at the end).
//   5. OnStateUpdate of the states that were already playing; then the pose is written,
//      the two states of a cross-fade blended by its progress.
// Parameters are set by name or by StringToHash(name); an unknown name or a wrong type
// logs a warning and changes nothing. A trigger stays set until a transition consumes it
// or ResetTrigger clears it.
//
// Scene files place it as {"type": "Animator", "runtimeAnimatorController": "Animations/Cube",
// "speed": 1, "updateMode": "Normal" | "UnscaledTime"}, the controller by resource path.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Behaviour {
 public:
  // FNV-1a of the UTF-8 bytes, as a signed int: stable across runs and platforms.
  static int StringToHash(std::string_view name);

  const AnimatorControllerPtr& RuntimeAnimatorController() const { return _controller; }
  // Binds a controller: parameters take their defaults, behaviours are made, and the
  // default state is entered at the next update.
  void SetRuntimeAnimatorController(AnimatorControllerPtr controller);

  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;  // also reads a trigger's set state
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);

  // Jumps to a state at the next update, at a normalized time (0: its start). layer is
  // accepted for -1 and 0 (the one layer). An unknown state logs a warning.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
  bool HasState(int layer, int stateNameHash) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // valid during a cross-fade
  bool IsInTransition(int layer) const { return _next >= 0; }

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  AnimatorUpdateMode UpdateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

  // One update by `deltaTime` seconds (before Speed); the animation system calls it.
  void Advance(float deltaTime);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Playhead {
    double time = 0;       // s into the clip, unwrapped
    bool entered = false;  // events at time 0 fire on the first advance
  };
  int ParameterIndex(int hash, AnimatorControllerParameterType type, const char* what) const;
  float StateLength(int state) const;  // clip seconds of one pass
  float StateSpeed(int state) const;
  AnimatorStateInfo Info(int state, const Playhead& head) const;
  void AdvanceHead(int state, Playhead& head, double clipSeconds);
  bool Fires(const AnimatorStateTransition& t, int state, double previousNormalized) const;
  void StartTransition(const AnimatorStateTransition& t);
  void EnterState(int state, Playhead head);
  void ExitState(int state, const Playhead& head);
  void CallBehaviours(int state, const Playhead& head, int which);
  void WritePose();

  AnimatorControllerPtr _controller;
  std::vector<ParameterValue> _values;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;  // per state
  int _current = -1;
  int _next = -1;  // destination of the running cross-fade
  Playhead _currentHead;
  Playhead _nextHead;
  float _fadeElapsed = 0;
  float _fadeDuration = 0;
  int _pendingPlay = -1;
  float _pendingNormalized = 0;
  float _speed = 1;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
};

}  // namespace Engine
