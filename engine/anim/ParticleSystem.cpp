#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
constexpr Vector3 kGravity{0, -9.81f, 0};  // m/s², scaled by the gravity modifier
}

float MinMaxCurve::Pick() const { return min == max ? min : Random::Range(min, max); }

Color MinMaxGradient::Pick() const {
  switch (mode) {
    case Mode::TwoColors:
      return Color::Lerp(colorMin, colorMax, Random::Value());
    case Mode::Gradient:
      return gradient.Evaluate(Random::Value());
    case Mode::Color:
      break;
  }
  return colorMax;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return GetGameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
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
  for (auto* p : Family(withChildren)) p->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem* p) { return !p->_particles.empty() || p->IsEmitting() || (p->IsPaused() && p->_emitting); };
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
  if (_state == State::Playing && _emitting) return;
  _state = State::Playing;
  _emitting = true;
  _time = 0;
  _rateCarry = 0;
}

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

void ParticleSystem::Emit(int count) { EmitAt(count); }

void ParticleSystem::EmitAt(int count) {
  const Transform* t = GetTransform();
  const Vector3 origin = t->Position();
  const Quaternion rotation = t->Rotation();
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
    // A direction inside the cone: tilt off forward by up to the angle, spin round it.
    const float tilt = Random::Range(0.0f, _shapeAngle) * Mathf::Deg2Rad;
    const float spin = Random::Range(0.0f, 2 * Mathf::PI);
    const Vector3 local{std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt)};
    Particle p;
    p.position = origin;
    p.velocity = rotation * local * _startSpeed.Pick();
    p.lifetime = std::max(0.001f, _startLifetime.Pick());
    p.startSize = p.size = _startSize.Pick();
    p.startColor = p.color = _startColor.Pick();
    _particles.push_back(p);
  }
}

void ParticleSystem::EmitOverInterval(float from, float to, float deltaTime) {
  for (const auto& burst : _bursts)
    if (burst.time >= from && burst.time < to) EmitAt(burst.count);
  _rateCarry += _rateOverTime * deltaTime;
  const int whole = static_cast<int>(std::floor(_rateCarry));
  _rateCarry -= static_cast<float>(whole);
  EmitAt(whole);
}

void ParticleSystem::Advance(float deltaTime) {
  if (_state == State::Paused || deltaTime <= 0) return;
  for (auto& p : _particles) {
    p.age += deltaTime;
    p.velocity += kGravity * _gravityModifier * deltaTime;
    p.position += p.velocity * deltaTime;
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    if (_hasSizeOverLifetime) p.size = p.startSize * _sizeOverLifetime.Evaluate(life);
    if (_hasColorOverLifetime) {
      const Color over = _colorOverLifetime.Evaluate(life);
      p.color = {p.startColor.r * over.r, p.startColor.g * over.g, p.startColor.b * over.b, p.startColor.a * over.a};
    }
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (IsEmitting()) {
    float end = _time + deltaTime;
    if (end < _duration) {
      EmitOverInterval(_time, end, deltaTime);
      _time = end;
    } else {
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
  if (_state == State::Playing && !_emitting && _particles.empty()) _state = State::Stopped;
}

void ParticleSystem::OnEnable() {
  Runtime::Current().GetSystem<AnimationSystem>().Add(this);
  if (_playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
  if (auto* system = Runtime::Current().FindSystem<AnimationSystem>()) system->Remove(this);
}

}  // namespace Engine
