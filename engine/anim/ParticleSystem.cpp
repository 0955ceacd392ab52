/*
 * Simulates particles in world space and reads and writes their settings. Advance carries living
 * particles along with the object, ages and moves them, removes the expired ones, and then emits
 * from bursts and a steady rate. Play, Stop and Pause steer this through two values: _state says
 * whether the system runs, and _emitting whether new particles are due, so a stopped emitter can
 * keep running until its last particle dies. Births must follow a FollowTransform call, or the
 * next one would shift new particles by a move made before they existed.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/anim/AnimationCurveCodec.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/GradientCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

// In files a MinMaxCurve is a number, [min, max] or {"min": .., "max": ..}.
template <>
struct FieldCodec<MinMaxCurve> {
  static void Read(const Json& v, MinMaxCurve& out, LoadContext& ctx) {
    if (v.is_number()) {
      out = MinMaxCurve(v.get<float>());
    } else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
      out = MinMaxCurve(v[0].get<float>(), v[1].get<float>());
    } else if (v.is_object()) {
      // A bound missing from the object keeps its current value: {"max": 5} over 1..1 gives 1..5.
      ReadField(v.value("min", Json(out.min)), out.min, ctx);
      ReadField(v.value("max", Json(out.max)), out.max, ctx);
    } else {
      ctx.Warn("expected a number or [min, max]");
    }
  }
  static Json Write(const MinMaxCurve& c) {
    // Equal bounds collapse to one number, which Read also accepts.
    if (c.min == c.max) return c.min;
    return Json::array({c.min, c.max});
  }
};

// A MinMaxGradient is one colour, a pair of colours ([a, b] or {"min": a, "max": b}) to pick
// between, or {"gradient": <gradient>} to pick a random point of.
template <>
struct FieldCodec<MinMaxGradient> {
  static void Read(const Json& v, MinMaxGradient& out, LoadContext& ctx) {
    auto isColor = [](const Json& e) { return e.is_array() || e.is_string(); };
    Color a, b;
    // A single colour array holds numbers, so two entries that are themselves arrays or strings
    // can only be a pair.
    if (v.is_array() && v.size() == 2 && isColor(v[0]) && isColor(v[1])) {
      ReadField(v[0], a, ctx);
      ReadField(v[1], b, ctx);
      out = MinMaxGradient(a, b);
    } else if (v.is_object() && v.contains("min") && v.contains("max")) {
      ReadField(v["min"], a, ctx);
      ReadField(v["max"], b, ctx);
      out = MinMaxGradient(a, b);
    } else if (v.is_object() && v.size() == 1 && v.contains("gradient")) {
      // ReadField returns no result, so a changed warning count is the sign of failure, and the
      // old setting is then kept.
      const int warnings = ctx.WarningCount();
      Gradient gradient;
      ReadField(v["gradient"], gradient, ctx);
      if (ctx.WarningCount() != warnings) return;
      out = MinMaxGradient();
      out.mode = MinMaxGradient::Mode::Gradient;
      out.gradient = std::move(gradient);
    } else {
      // Starts from the current colour, so whatever ReadField leaves untouched keeps its value.
      a = out.Color();
      ReadField(v, a, ctx);
      out = MinMaxGradient(a);
    }
  }
  static Json Write(const MinMaxGradient& g) {
    switch (g.mode) {
      case MinMaxGradient::Mode::TwoColors: return Json::array({WriteField(g.colorMin), WriteField(g.colorMax)});
      // The wrapper keeps the mode: a constant gradient is written as a bare colour, which Read
      // would otherwise take for a single colour.
      case MinMaxGradient::Mode::Gradient: return Json{{"gradient", WriteField(g.gradient)}};
      case MinMaxGradient::Mode::Color: break;
    }
    return WriteField(g.Color());
  }
};

namespace {
constexpr Vector3 kGravity{0, -9.81f, 0};  // m/s², scaled by the gravity modifier

const bool spaceNames = EnumNames<ParticleSystemSimulationSpace>::Register(
    {{ParticleSystemSimulationSpace::Local, "Local"}, {ParticleSystemSimulationSpace::World, "World"}});
const bool burstFields = StructFields<ParticleBurst>::Add("time", &ParticleBurst::time) &&
                         StructFields<ParticleBurst>::Add("count", &ParticleBurst::count);
}  // namespace

// Settings with clamping setters go through them, so a file cannot store what code could not.
const bool ParticleSystem::registered =
    TypeBuilder<ParticleSystem>("ParticleSystem")
        .Base<Behaviour>()
        .Property<float>("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
        .Field("loop", &ParticleSystem::_loop)
        .Field("playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("startLifetime", &ParticleSystem::_startLifetime)
        .Field("startSpeed", &ParticleSystem::_startSpeed)
        .Field("startSize", &ParticleSystem::_startSize)
        .Field("startColor", &ParticleSystem::_startColor)
        .Property<int>("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles)
        .Field("gravityModifier", &ParticleSystem::_gravityModifier)
        .Property<float>("simulationSpeed", &ParticleSystem::SimulationSpeed, &ParticleSystem::SetSimulationSpeed)
        .Field("useUnscaledTime", &ParticleSystem::_useUnscaledTime)
        .Property<ParticleSystemSimulationSpace>("simulationSpace", &ParticleSystem::SimulationSpace,
                                                 &ParticleSystem::SetSimulationSpace)
        .Property<float>("rateOverTime", &ParticleSystem::RateOverTime, &ParticleSystem::SetRateOverTime)
        .Field("bursts", &ParticleSystem::_bursts)
        .Property<float>("shapeAngle", &ParticleSystem::ShapeAngle, &ParticleSystem::SetShapeAngle)
        .Field("colorOverLifetime", &ParticleSystem::_colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::_sizeOverLifetime)
        .Done();

// Equal bounds draw no random number, so constant settings leave the random sequence where it was.
float MinMaxCurve::Pick() const { return min == max ? min : Random::Range(min, max); }

Color MinMaxGradient::Pick() const {
  switch (mode) {
    // One random number serves all channels, so the pick lies on the straight blend between the
    // two colours.
    case Mode::TwoColors: return Color::Lerp(colorMin, colorMax, Random::Value());
    case Mode::Gradient: return gradient.Evaluate(Random::Value());
    case Mode::Color: break;
  }
  return colorMax;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return GetGameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
  // PlaySelf checks each member for itself, so a disabled one does not start with the rest.
  for (auto* p : Family(withChildren)) p->PlaySelf();
}
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (auto* p : Family(withChildren)) p->StopSelf(behavior);
}
void ParticleSystem::Pause(bool withChildren) {
  for (auto* p : Family(withChildren))
    if (p->_state == State::Playing) p->_state = State::Paused;
}
void ParticleSystem::Clear(bool withChildren) {
  // Leaves _state and _emitting alone, so a system that was emitting carries on with new
  // particles.
  for (auto* p : Family(withChildren)) p->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem* p) {
    // A paused system without particles still counts while _emitting is set, because Play would
    // resume its emission.
    return !p->_particles.empty() || p->IsEmitting() || (p->IsPaused() && p->_emitting);
  };
  if (!withChildren) return alive(this);
  for (auto* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>())
    if (alive(p)) return true;
  return false;
}

void ParticleSystem::PlaySelf() {
  if (!IsActiveAndEnabled()) return;
  if (_state == State::Paused) {
    _state = State::Playing;
    return;
  }
  // Playing again while emitting must not restart the cycle, or the bursts at time 0 would fire
  // again. Once emission has ended, Play does start a new cycle, and old particles live on beside
  // the new ones.
  if (_state == State::Playing && _emitting) return;
  _state = State::Playing;
  _emitting = true;
  _time = 0;
  _rateCarry = 0;
}

// Ends emission at once, but the system is Stopped only when no particles remain. Otherwise it is
// left Playing, and Advance stops it after the last one dies.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  _emitting = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    _particles.clear();
    _state = State::Stopped;
  } else if (_particles.empty()) {
    _state = State::Stopped;
  } else if (_state == State::Paused) {
    _state = State::Playing;  // a stop ends the pause: the last particles play out
  }
}

// In Local space the particles already alive catch up with the object before new ones are born.
void ParticleSystem::Emit(int count) {
  // Also brings _pose up to date, so the next step does not apply an earlier move to particles
  // born at the current position.
  FollowTransform();
  EmitAt(count);
}

void ParticleSystem::EmitAt(int count) {
  const Transform* t = GetTransform();
  const Vector3 origin = t->Position();
  const Quaternion rotation = t->Rotation();
  // Particles over the limit are dropped, not postponed: with 95 alive and a limit of 100, a count
  // of 10 adds 5. A count of zero or less adds none.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
    // A direction inside the cone: tilt off forward by up to the angle, spin round it.
    const float tilt = Random::Range(0.0f, _shapeAngle) * Mathf::Deg2Rad;
    const float spin = Random::Range(0.0f, 2 * Mathf::PI);
    // Has length 1, so the picked speed is the true speed. A tilt of 0 gives (0, 0, 1), straight
    // forward.
    const Vector3 local{std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt)};
    Particle p;
    p.position = origin;
    p.velocity = rotation * local * _startSpeed.Pick();
    // Advance divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.001f, _startLifetime.Pick());
    // The start values are kept because Advance scales them afresh each step. Scaling the current
    // values would compound.
    p.startSize = p.size = _startSize.Pick();
    p.startColor = p.color = _startColor.Pick();
    _particles.push_back(p);
  }
}

void ParticleSystem::EmitOverInterval(float from, float to, float deltaTime) {
  for (const auto& burst : _bursts)
    if (burst.time >= from && burst.time < to) EmitAt(burst.count);
  // Carries the fraction of a particle between steps. At 10 per second and steps of 0.04 the carry
  // goes 0.4, 0.8, 1.2: the third step emits one particle and keeps 0.2.
  _rateCarry += _rateOverTime * deltaTime;
  const int whole = static_cast<int>(std::floor(_rateCarry));
  _rateCarry -= static_cast<float>(whole);
  EmitAt(whole);
}

void ParticleSystem::FollowTransform() {
  if (_simulationSpace != ParticleSystemSimulationSpace::Local) return;
  const Matrix4x4 pose = GetTransform()->LocalToWorldMatrix();
  // The first call has no earlier pose to compare with and only records one.
  if (_hasPose && pose != _pose) {
    // The move since the last step, applied to every particle as if it sat in the object.
    const Matrix4x4 move = pose * glm::inverse(_pose);
    // The matrix takes a point from the old world position into the object and out at the new
    // pose. If the object went from x = 1 to x = 3, a particle at 4 was 3 ahead of it and lands at
    // 6.
    for (auto& p : _particles) {
      // The w of 1 lets the translation act on the position. The 0 below leaves it out, so
      // velocities are turned and scaled but not shifted.
      p.position = Vector3(move * Vector4(p.position, 1));
      p.velocity = Vector3(move * Vector4(p.velocity, 0));
    }
  }
  _pose = pose;
  _hasPose = true;
}

void ParticleSystem::Advance(float deltaTime) {
  // Only a pause holds particles still. A stopped system goes on, since Emit can add particles
  // without Play.
  if (_state == State::Paused || deltaTime <= 0) return;
  FollowTransform();
  for (auto& p : _particles) {
    p.age += deltaTime;
    // Velocity changes first and the new one moves the particle: from rest, a step of 0.1 at
    // modifier 1 gives -0.981 m/s and a fall of 0.0981 m.
    p.velocity += kGravity * _gravityModifier * deltaTime;
    p.position += p.velocity * deltaTime;
    // A particle may pass its lifetime within this step, so the fraction is held at 1 for the
    // curves until it is removed below.
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    if (_sizeOverLifetime) p.size = p.startSize * _sizeOverLifetime->Evaluate(life);
    if (_colorOverLifetime) {
      const Color over = _colorOverLifetime->Evaluate(life);
      p.color = {p.startColor.r * over.r, p.startColor.g * over.g, p.startColor.b * over.b, p.startColor.a * over.a};
    }
  }
  // Runs before emission, so the places freed count towards the particle limit in the same step.
  // New particles start at age 0 and first move in the next step.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (IsEmitting()) {
    float end = _time + deltaTime;
    if (end < _duration) {
      EmitOverInterval(_time, end, deltaTime);
      _time = end;
    } else {
      // The step reaches the end of the cycle, so only the part before the end is emitted here.
      // With duration 5, time 4.9 and a step of 0.3, this covers 0.1 and a loop emits the other
      // 0.2 from the start.
      EmitOverInterval(_time, _duration, _duration - _time);
      if (_loop) {
        // Wrap into the next cycle (several, on a very long step).
        end = std::fmod(end - _duration, _duration);
        EmitOverInterval(0, end, end);
        _time = end;
      } else {
        _time = _duration;
        _emitting = false;
      }
    }
  }
  // Checked after emission, so a burst in the final step keeps the system running until its
  // particles are gone.
  if (_state == State::Playing && !_emitting && _particles.empty()) _state = State::Stopped;
}

void ParticleSystem::OnEnable() {
  // Registers whether or not it plays at once, so a later Play or Emit needs no registration of
  // its own.
  Runtime::Current().GetSystem<AnimationSystem>().Add(this);
  if (_playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  // Clears as well as stops, so enabling again begins with no particles and a new cycle.
  StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
  // FindSystem can give null, and then there is nothing to leave.
  if (auto* system = Runtime::Current().FindSystem<AnimationSystem>()) system->Remove(this);
}

}  // namespace Engine
