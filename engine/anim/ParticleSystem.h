#pragma once
// ParticleSystem: the simulation of a particle effect; windowed runs draw its particles as
// billboards. Particles are kept in world coordinates; in Local simulation space they are
// carried along when the object moves or turns, in World space they stay where they were born.
//
// States and flags:
//   stopped  ─Play→ playing (emitting)  ─Stop(StopEmitting)→ playing, not emitting, until
//   the last particle dies, then stopped; Stop(StopEmittingAndClear) stops and clears at once.
//   Pause freezes time and particles (IsPaused; IsPlaying false); Play resumes.
//   A non-looping system stops emitting at Duration and stops when its particles are gone.
// Emit(n) makes n particles at once whatever the state; they age whenever not paused.
// IsAlive: particles remain or emission goes on. "withChildren" calls reach the particle
// systems on active descendants too. Disabling the component stops and clears it; enabling
// a play-on-awake system plays it. Draws use the runtime's shared random generator, so a
// seeded runtime repeats every effect exactly.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine {

// A value that is a constant or a random pick between two constants per particle.
struct MinMaxCurve {
  float min = 0;
  float max = 0;
  MinMaxCurve() = default;
  MinMaxCurve(float constant) : min(constant), max(constant) {}  // NOLINT: implicit by design
  MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

// A colour that is one colour, a random pick between two, or a random point of a gradient.
struct MinMaxGradient {
  enum class Mode { Color, TwoColors, Gradient };
  Mode mode = Mode::Color;
  Engine::Color colorMin = Engine::Color::White();
  Engine::Color colorMax = Engine::Color::White();
  Engine::Gradient gradient;
  MinMaxGradient() = default;
  MinMaxGradient(Engine::Color color) : colorMin(color), colorMax(color) {}  // NOLINT: implicit by design
  MinMaxGradient(Engine::Color a, Engine::Color b) : mode(Mode::TwoColors), colorMin(a), colorMax(b) {}
  Engine::Color Color() const { return colorMax; }  // the single colour
  Engine::Color Pick() const;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

enum class ParticleSystemSimulationSpace { Local, World };

struct ParticleBurst {
  using IsDataStruct = void;
  float time = 0;  // s into each cycle
  int count = 1;
};

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0;       // s
  float lifetime = 1;  // s
  float startSize = 1;
  Color startColor;
  float size = 1;  // with size over lifetime
  Color color;     // with colour over lifetime
};

class ParticleSystem final : public Behaviour {
 public:
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool IsPlaying() const { return _state == State::Playing; }
  bool IsEmitting() const { return _state == State::Playing && _emitting; }
  bool IsPaused() const { return _state == State::Paused; }
  bool IsStopped() const { return _state == State::Stopped; }
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  float Time() const { return _time; }  // s into the current cycle

  // Main settings. Durations and lifetimes in seconds, speeds in m/s, sizes in m.
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = std::max(0.05f, seconds); }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool value) { _playOnAwake = value; }
  const MinMaxCurve& StartLifetime() const { return _startLifetime; }
  void SetStartLifetime(MinMaxCurve value) { _startLifetime = value; }
  const MinMaxCurve& StartSpeed() const { return _startSpeed; }
  void SetStartSpeed(MinMaxCurve value) { _startSpeed = value; }
  const MinMaxCurve& StartSize() const { return _startSize; }
  void SetStartSize(MinMaxCurve value) { _startSize = value; }
  const MinMaxGradient& StartColor() const { return _startColor; }
  void SetStartColor(MinMaxGradient value) { _startColor = std::move(value); }
  int MaxParticles() const { return _maxParticles; }
  void SetMaxParticles(int count) { _maxParticles = std::max(0, count); }
  float GravityModifier() const { return _gravityModifier; }
  void SetGravityModifier(float value) { _gravityModifier = value; }
  float SimulationSpeed() const { return _simulationSpeed; }
  void SetSimulationSpeed(float value) { _simulationSpeed = std::max(0.0f, value); }
  bool UseUnscaledTime() const { return _useUnscaledTime; }
  void SetUseUnscaledTime(bool value) { _useUnscaledTime = value; }
  ParticleSystemSimulationSpace SimulationSpace() const { return _simulationSpace; }
  void SetSimulationSpace(ParticleSystemSimulationSpace space) { _simulationSpace = space, _hasPose = false; }

  // Emission: a rate per second plus bursts at times of each cycle.
  float RateOverTime() const { return _rateOverTime; }
  void SetRateOverTime(float perSecond) { _rateOverTime = std::max(0.0f, perSecond); }
  const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
  void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
  // Shape: a cone around the object's forward axis (0 degrees: a straight jet).
  float ShapeAngle() const { return _shapeAngle; }
  void SetShapeAngle(float degrees) { _shapeAngle = std::clamp(degrees, 0.0f, 90.0f); }
  // Over the life of each particle (0 birth .. 1 death), multiplying the start values; unset
  // leaves the start values.
  const std::optional<Gradient>& ColorOverLifetime() const { return _colorOverLifetime; }
  void SetColorOverLifetime(std::optional<Gradient> gradient) { _colorOverLifetime = std::move(gradient); }
  const std::optional<AnimationCurve>& SizeOverLifetime() const { return _sizeOverLifetime; }
  void SetSizeOverLifetime(std::optional<AnimationCurve> curve) { _sizeOverLifetime = std::move(curve); }

  // One simulation step; the animation system calls it.
  void Advance(float deltaTime);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  std::vector<ParticleSystem*> Family(bool withChildren);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void EmitAt(int count);
  void EmitOverInterval(float from, float to, float deltaTime);
  void FollowTransform();

  State _state = State::Stopped;
  bool _emitting = false;
  float _time = 0;
  float _rateCarry = 0;  // fraction of a particle owed by the rate
  std::vector<Particle> _particles;

  float _duration = 5;
  bool _loop = true;
  bool _playOnAwake = true;
  MinMaxCurve _startLifetime{5.0f};
  MinMaxCurve _startSpeed{5.0f};
  MinMaxCurve _startSize{1.0f};
  MinMaxGradient _startColor;
  int _maxParticles = 1000;
  float _gravityModifier = 0;
  float _simulationSpeed = 1;
  bool _useUnscaledTime = false;
  ParticleSystemSimulationSpace _simulationSpace = ParticleSystemSimulationSpace::World;
  Matrix4x4 _pose{1};  // the object's world matrix at the last step, in Local space
  bool _hasPose = false;
  float _rateOverTime = 10;
  std::vector<ParticleBurst> _bursts;
  float _shapeAngle = 25;
  std::optional<Gradient> _colorOverLifetime;
  std::optional<AnimationCurve> _sizeOverLifetime;
};

}  // namespace Engine
