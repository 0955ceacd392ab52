/*
 * Plays the states of an animator controller on a game object. AnimationSystem calls Advance once
 * per frame; it enters a requested or default state, moves the playheads and sends clip events,
 * tests transitions, calls the state behaviours and writes the pose. _current is the playing state
 * and _next the one fading in, with -1 for none. Parameters set between frames wait in _values
 * until transitions are tested. Callbacks may unbind the controller, which is why it is tested
 * again along the way.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
enum BehaviourCall { kCallEnter, kCallUpdate, kCallExit };
constexpr float kEmptyStateLength = 1.0f;  // s: a state without a clip still has passes for exit times
}  // namespace

// FNV-1a over the bytes of the name. The arithmetic is unsigned so that it wraps, and bytes are
// read as unsigned char so that those above 127 do not sign-extend. The final cast can give a
// negative number, so the sign of a hash says nothing about whether it is valid.
int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

// Drops all playback state without calling OnStateExit on the old states. The default state is not
// entered here: _current is -1, so the next Advance does it. A null controller leaves the animator
// idle.
void Animator::SetRuntimeAnimatorController(AnimatorControllerPtr controller) {
  _controller = std::move(controller);
  _values.clear();
  _behaviours.clear();
  _current = _next = _pendingPlay = -1;
  _currentHead = _nextHead = {};
  if (!_controller) return;
  // _values runs parallel to the controller's parameters, so one index serves for both.
  for (const auto& p : _controller->Parameters()) _values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const auto& state : _controller->States()) {
    // Every state gets a list, even an empty one, because CallBehaviours looks them up by state
    // index. The behaviours are created for this animator, and a type that cannot be created is
    // left out.
    auto& list = _behaviours.emplace_back();
    for (const auto& [type, fields] : state.behaviours)
      if (auto behaviour = StateMachineBehaviour::Create(type, *fields)) list.push_back(std::move(behaviour));
  }
}

// Shared lookup of the parameter accessors: an index into _values, or -1 after a warning that
// names the calling method through what. Getters then return zero or false and setters do nothing.
int Animator::ParameterIndex(int hash, AnimatorControllerParameterType type, const char* what) const {
  const int index = _controller ? _controller->FindParameter(hash) : -1;
  if (index < 0) {
    Log::Warning(std::string("Animator on '") + GetGameObject()->Name() + "': " + what +
                 " of a parameter that does not exist (hash " + std::to_string(hash) + ")");
    return -1;
  }
  const auto actual = _controller->Parameters()[static_cast<std::size_t>(index)].type;
  // The bool accessors also accept a trigger, since both keep their value in b. The reverse does
  // not hold: SetTrigger on a Bool parameter warns and changes nothing.
  const bool boolLike = type == AnimatorControllerParameterType::Bool &&
                        (actual == AnimatorControllerParameterType::Trigger ||
                         actual == AnimatorControllerParameterType::Bool);
  if (actual != type && !boolLike) {
    Log::Warning(std::string("Animator on '") + GetGameObject()->Name() + "': " + what + " of parameter '" +
                 _controller->Parameters()[static_cast<std::size_t>(index)].name + "' of another type");
    return -1;
  }
  return index;
}

float Animator::GetFloat(int hash) const {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Float, "GetFloat");
  return i < 0 ? 0.0f : _values[static_cast<std::size_t>(i)].f;
}
void Animator::SetFloat(int hash, float value) {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Float, "SetFloat");
  if (i >= 0) _values[static_cast<std::size_t>(i)].f = value;
}
int Animator::GetInteger(int hash) const {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Int, "GetInteger");
  return i < 0 ? 0 : _values[static_cast<std::size_t>(i)].i;
}
void Animator::SetInteger(int hash, int value) {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Int, "SetInteger");
  if (i >= 0) _values[static_cast<std::size_t>(i)].i = value;
}
bool Animator::GetBool(int hash) const {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Bool, "GetBool");
  return i >= 0 && _values[static_cast<std::size_t>(i)].b;
}
void Animator::SetBool(int hash, bool value) {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Bool, "SetBool");
  if (i >= 0) _values[static_cast<std::size_t>(i)].b = value;
}
// The trigger stays set across frames until a transition conditioned on it starts or a caller
// clears it.
void Animator::SetTrigger(int hash) {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Trigger, "SetTrigger");
  if (i >= 0) _values[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(int hash) {
  const int i = ParameterIndex(hash, AnimatorControllerParameterType::Trigger, "ResetTrigger");
  if (i >= 0) _values[static_cast<std::size_t>(i)].b = false;
}

// Only records the request; the next Advance carries it out, so of several calls in between the
// last one wins. Layer 0 and negative layers are accepted, while a higher layer gives the same
// warning as an unknown state and leaves playback alone.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  const int state = layer <= 0 && _controller ? _controller->FindState(stateNameHash) : -1;
  if (state < 0) {
    Log::Warning("Animator on '" + GetGameObject()->Name() + "': Play of a state that does not exist (hash " +
                 std::to_string(stateNameHash) + ")");
    return;
  }
  _pendingPlay = state;
  _pendingNormalized = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  return layer == 0 && _controller && _controller->FindState(stateNameHash) >= 0;
}

// Greater than 0 for every state, since a missing or zero-length clip gets the fallback length.
// The callers divide by it without a check of their own.
float Animator::StateLength(int state) const {
  const auto& s = _controller->States()[static_cast<std::size_t>(state)];
  return s.clip && s.clip->Length() > 0 ? s.clip->Length() : kEmptyStateLength;
}

// The parameter multiplies the state's own speed: speed 2 with a parameter at 0.5 plays at 1. The
// result may be 0 or negative.
float Animator::StateSpeed(int state) const {
  const auto& s = _controller->States()[static_cast<std::size_t>(state)];
  float speed = s.speed;
  if (s.speedParameter >= 0) speed *= _values[static_cast<std::size_t>(s.speedParameter)].f;
  return speed;
}

AnimatorStateInfo Animator::Info(int state, const Playhead& head) const {
  AnimatorStateInfo info;
  if (!_controller || state < 0) return info;
  const auto& s = _controller->States()[static_cast<std::size_t>(state)];
  const float length = StateLength(state);
  const float speed = StateSpeed(state);
  info.shortNameHash = s.nameHash;
  info.fullPathHash = s.fullPathHash;
  // Not wrapped to a single pass: 2.5 means halfway through the third one.
  info.normalizedTime = static_cast<float>(head.time / length);
  info.speed = speed;
  // Playing time, not clip time: a 2 s clip at speed 2 reports 1 s. At speed 0 the clip length is
  // reported, which avoids dividing by zero. The animator's overall speed is not included.
  info.length = speed != 0 ? length / std::fabs(speed) : length;
  info.loop = s.clip && s.clip->IsLooping();
  info.valid = true;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return layer == 0 ? Info(_current, _currentHead) : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return layer == 0 ? Info(_next, _nextHead) : AnimatorStateInfo{};
}

// The info is taken once, so all behaviours of the state get the same snapshot even if one of them
// changes a parameter. An exception is logged and the next behaviour still runs.
void Animator::CallBehaviours(int state, const Playhead& head, int which) {
  if (state < 0 || static_cast<std::size_t>(state) >= _behaviours.size()) return;
  const AnimatorStateInfo info = Info(state, head);
  for (auto& behaviour : _behaviours[static_cast<std::size_t>(state)]) {
    try {
      if (which == kCallEnter) behaviour->OnStateEnter(*this, info, 0);
      else if (which == kCallUpdate) behaviour->OnStateUpdate(*this, info, 0);
      else behaviour->OnStateExit(*this, info, 0);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a state machine behaviour");
    }
    if (!_controller) return;  // a behaviour unbound the controller
  }
}

void Animator::EnterState(int state, Playhead head) {
  _current = state;
  _currentHead = head;
  CallBehaviours(state, _currentHead, kCallEnter);
}

void Animator::ExitState(int state, const Playhead& head) { CallBehaviours(state, head, kCallExit); }

// Moves the playhead by clipSeconds and sends the events it passed. An event on the old position
// is excluded, as the previous step already sent it, except on the first step after entering,
// where an event at time 0 would otherwise be lost. Playing backwards moves the head but sends
// nothing.
void Animator::AdvanceHead(int state, Playhead& head, double clipSeconds) {
  const auto& s = _controller->States()[static_cast<std::size_t>(state)];
  const double before = head.time;
  const bool first = !head.entered;
  head.time += clipSeconds;
  head.entered = true;
  if (!s.clip || s.clip->Events().empty() || clipSeconds < 0) return;
  const double length = s.clip->Length();
  std::vector<const AnimationEvent*> due;
  for (const auto& e : s.clip->Events()) {
    if (s.clip->IsLooping() && length > 0) {
      // Every pass crossed in this step: event times e + k·length within the step.
      const double firstPass = std::max(0.0, std::floor((before - e.time) / length));
      for (double at = e.time + firstPass * length; at <= head.time; at += length)
        if (at > before || (first && at >= before)) due.push_back(&e);
    } else if ((e.time > before || (first && e.time >= before)) && e.time <= head.time) {
      due.push_back(&e);
    }
  }
  if (due.empty()) return;
  // Receivers are looked up only once something is due, which spares the component search on
  // ordinary frames.
  const auto receivers = GetGameObject()->GetComponents<IAnimationEventReceiver>();
  for (const AnimationEvent* e : due) {
    for (auto* receiver : receivers) {
      try {
        receiver->OnAnimationEvent(*e);
      } catch (const std::exception& ex) {
        Log::Exception(ex);
      } catch (...) {
        Log::UnknownException("an animation event receiver");
      }
    }
  }
}

// All conditions must hold, and then the exit time if the transition has one. Any-state
// transitions pass state -1, which skips the exit time. Without conditions or an exit time the
// transition fires at once.
bool Animator::Fires(const AnimatorStateTransition& t, int state, double previousNormalized) const {
  for (const auto& c : t.conditions) {
    const ParameterValue& v = _values[static_cast<std::size_t>(c.parameter)];
    const auto type = _controller->Parameters()[static_cast<std::size_t>(c.parameter)].type;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v.b; break;
      case AnimatorConditionMode::IfNot: holds = !v.b; break;
      case AnimatorConditionMode::Greater:
        holds = type == AnimatorControllerParameterType::Int ? v.i > c.threshold : v.f > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = type == AnimatorControllerParameterType::Int ? v.i < c.threshold : v.f < c.threshold;
        break;
      // The threshold is stored as a float, so it is cut to a whole number before comparing with
      // the int value.
      case AnimatorConditionMode::Equals: holds = v.i == static_cast<int>(c.threshold); break;
      case AnimatorConditionMode::NotEqual: holds = v.i != static_cast<int>(c.threshold); break;
    }
    if (!holds) return false;
  }
  if (!t.hasExitTime || state < 0) return true;
  const double now = _currentHead.time / StateLength(state);
  // From 1 up the exit time counts total passes: 2.5 waits for two and a half.
  if (t.exitTime >= 1.0f) return now >= t.exitTime;
  // Below 1 the exit time comes round every pass: reached in this pass, or crossed in this step.
  const double fraction = now - std::floor(now);
  // The second test catches a step that jumps over the exit time into the next pass. With exit
  // time 0.75 and a step from 0.7 to 1.1, the fraction is only 0.1, but floor(0.35) = 0 exceeds
  // floor(-0.05) = -1, so it fires.
  return fraction >= t.exitTime || std::floor(now - t.exitTime) > std::floor(previousNormalized - t.exitTime);
}

// Uses up the triggers among the conditions first, before any behaviour runs, so one that a
// behaviour sets again is kept for a later transition. Bool parameters are left as they are.
void Animator::StartTransition(const AnimatorStateTransition& t) {
  for (const auto& c : t.conditions)
    if (_controller->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
        AnimatorControllerParameterType::Trigger)
      _values[static_cast<std::size_t>(c.parameter)].b = false;
  Playhead head;
  // The offset is a fraction of the destination's length: 0.5 on a 2 s clip starts at 1 s.
  head.time = t.offset * StateLength(t.destination);
  if (t.duration <= 0) {
    ExitState(_current, _currentHead);
    EnterState(t.destination, head);
    return;
  }
  // During a fade the old state stays in _current and gets its exit call from Advance once the
  // fade is over.
  _next = t.destination;
  _nextHead = head;
  _fadeElapsed = 0;
  _fadeDuration = t.duration;
  CallBehaviours(_next, _nextHead, kCallEnter);
}

void Animator::Advance(float deltaTime) {
  if (!_controller || _controller->States().empty()) return;
  const double step = static_cast<double>(deltaTime) * _speed;
  // Holds the state last entered in this call, so that the end of the method does not also send it
  // an update.
  int entered = -1;
  if (_pendingPlay >= 0) {
    const int target = _pendingPlay;
    // Cleared before behaviours run, so a Play made from an OnStateEnter stays pending for the
    // next Advance.
    _pendingPlay = -1;
    // A Play cuts a running fade short, so both states taking part get their exit call.
    if (_next >= 0) ExitState(_next, _nextHead);
    _next = -1;
    if (_current >= 0) ExitState(_current, _currentHead);
    Playhead head;
    head.time = _pendingNormalized * StateLength(target);
    EnterState(target, head);
    entered = target;
  } else if (_current < 0) {
    EnterState(_controller->DefaultState(), {});
    entered = _current;
  }
  if (!_controller) return;

  // Taken before the heads move, as Fires needs both ends of the step to see a crossed exit time.
  const double previousNormalized = _currentHead.time / StateLength(_current);
  const int before = _current;
  const int beforeNext = _next;
  AdvanceHead(_current, _currentHead, step * StateSpeed(_current));
  if (_next >= 0) {
    AdvanceHead(_next, _nextHead, step * StateSpeed(_next));
    // The fade runs on the animator's speed but not on the speed of either state.
    _fadeElapsed += static_cast<float>(step);
    if (_fadeElapsed >= _fadeDuration) {
      ExitState(_current, _currentHead);
      _current = _next;
      // The head is carried over as it stands, so the new current state continues from where it
      // was and does not repeat its first-step events.
      _currentHead = _nextHead;
      _next = -1;
    }
  }

  // No transition is tested while a fade runs. The frame that ends one is left out as well,
  // because previousNormalized was measured on the state that has just gone.
  if (_next < 0 && before == _current && beforeNext < 0) {
    const AnimatorStateTransition* chosen = nullptr;
    // Any-state transitions come before the state's own, and in each list the first that fires
    // wins, so their order is their priority.
    for (const auto& t : _controller->AnyStateTransitions()) {
      if (t.destination == _current && !t.canTransitionToSelf) continue;
      if (Fires(t, -1, previousNormalized)) {
        chosen = &t;
        break;
      }
    }
    if (!chosen) {
      for (const auto& t : _controller->States()[static_cast<std::size_t>(_current)].transitions) {
        if (Fires(t, _current, previousNormalized)) {
          chosen = &t;
          break;
        }
      }
    }
    if (chosen) {
      const AnimatorStateTransition transition = *chosen;  // a behaviour may rebind the controller
      StartTransition(transition);
      if (!_controller) return;
      entered = transition.duration <= 0 ? _current : _next;
    }
  }

  if (_current != entered) CallBehaviours(_current, _currentHead, kCallUpdate);
  if (_next >= 0 && _next != entered) CallBehaviours(_next, _nextHead, kCallUpdate);
  if (_controller) WritePose();
}

// Samples the clips of the current and fading-in states and writes one weighted average per path
// and property. With w = 0.25 and values 4 and 8, the result is 0.75 * 4 + 0.25 * 8 = 5. A
// property that only the second clip animates gives 2 / 0.25 = 8, so it takes its full value from
// the start of the fade.
void Animator::WritePose() {
  struct Blend {
    const CurveBinding* binding;
    float sum;
    float weight;
  };
  std::vector<Blend> values;
  auto add = [&](int state, const Playhead& head, float weight) {
    // Skipping zero weights also keeps the division at the end from being by zero.
    if (state < 0 || weight <= 0) return;
    const auto& clip = _controller->States()[static_cast<std::size_t>(state)].clip;
    if (!clip || clip->Curves().empty()) return;
    const double length = clip->Length();
    double t = head.time;
    if (clip->IsLooping() && length > 0) {
      // fmod keeps the sign, so a head at -0.25 in a clip of length 1 gives -0.25 and is lifted to
      // 0.75.
      t = std::fmod(t, length);
      if (t < 0) t += length;
    } else {
      // Past either end, a clip that does not loop holds its first or last pose.
      t = std::clamp(t, 0.0, length);
    }
    for (const auto& b : clip->Curves()) {
      const float v = b.curve.Evaluate(static_cast<float>(t));
      auto it = std::find_if(values.begin(), values.end(), [&](const Blend& x) {
        return x.binding->path == b.path && x.binding->property == b.property;
      });
      if (it == values.end()) values.push_back({&b, v * weight, weight});
      else {
        it->sum += v * weight;
        it->weight += weight;
      }
    }
  };
  const float w = _next >= 0 && _fadeDuration > 0 ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 0.0f;
  add(_current, _currentHead, 1.0f - w);
  add(_next, _nextHead, w);
  for (const auto& v : values)
    AnimationClip::WriteProperty(GetGameObject(), v.binding->path, v.binding->property, v.sum / v.weight);
}

namespace {
// Statics in one file initialise from top to bottom, so these names exist before the Animator type
// below is registered.
const bool updateModeNames = EnumNames<AnimatorUpdateMode>::Register(
    {{AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}});
}  // namespace

// The controller goes through its setter: binding one sets up parameters and behaviours.
const bool Animator::registered = TypeBuilder<Animator>("Animator")
                                      .Base<Behaviour>()
                                      .Property<AnimatorControllerPtr>(
                                          "runtimeAnimatorController",
                                          [](const Animator& a) { return a.RuntimeAnimatorController(); },
                                          [](Animator& a, AnimatorControllerPtr c) {
                                            a.SetRuntimeAnimatorController(std::move(c));
                                          })
                                      .Field("speed", &Animator::_speed)
                                      .Field("updateMode", &Animator::_updateMode)
                                      .Done();

// Enabling only joins the update list. Playback state is untouched by both methods, so a
// re-enabled animator goes on from where it stopped.
void Animator::OnEnable() { Runtime::Current().GetSystem<AnimationSystem>().Add(this); }
void Animator::OnDisable() {
  // Looks the system up with FindSystem and tests the result, so disabling does nothing when there
  // is no system to leave.
  if (auto* system = Runtime::Current().FindSystem<AnimationSystem>()) system->Remove(this);
}

}  // namespace Engine
