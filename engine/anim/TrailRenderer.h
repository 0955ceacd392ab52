#pragma once
// TrailRenderer: the ribbon an object leaves behind. While emitting, the object's position
// is recorded whenever it has moved MinVertexDistance from the last point; points older than
// Time() seconds fall off the tail. Width and colour run from the head (start) to the tail
// (end) by each point's age. Drawing belongs to the renderer, which reads Points() and the
// material: a Material asset of the renderer module, kept here by its base type since this
// module cannot see it.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/scene/Resources.h"

namespace Engine {

class TrailRenderer final : public Behaviour {
 public:
  struct Point {
    Vector3 position;
    float age = 0;  // s
  };

  bool Emitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }
  float Time() const { return _time; }
  void SetTime(float seconds) { _time = std::max(0.0f, seconds); }
  float MinVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float metres) { _minVertexDistance = std::max(0.0f, metres); }
  float StartWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float EndWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  float WidthMultiplier() const { return _widthMultiplier; }
  void SetWidthMultiplier(float value) { _widthMultiplier = value; }
  // A curve over 0 (head) .. 1 (tail) replacing the start / end widths; unset uses them.
  const std::optional<AnimationCurve>& WidthCurve() const { return _widthCurve; }
  void SetWidthCurve(std::optional<AnimationCurve> curve) { _widthCurve = std::move(curve); }
  Color StartColor() const { return _colorGradient.Evaluate(0); }
  Color EndColor() const { return _colorGradient.Evaluate(1); }
  void SetStartColor(Color color);
  void SetEndColor(Color color);
  const Gradient& ColorGradient() const { return _colorGradient; }
  void SetColorGradient(Gradient gradient) { _colorGradient = std::move(gradient); }
  // Its main texture is laid along the ribbon; null draws plain vertex colour.
  const std::shared_ptr<DataAsset>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<DataAsset> material) { _material = std::move(material); }

  void Clear() { _points.clear(); }
  int PositionCount() const { return static_cast<int>(_points.size()); }
  const std::vector<Point>& Points() const { return _points; }  // oldest first
  float WidthAt(int index) const;
  Color ColorAt(int index) const;

  // One step; the animation system calls it.
  void Advance(float deltaTime);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Fraction(int index) const;  // 0 at the head .. 1 at the tail
  std::vector<Point> _points;
  bool _emitting = true;
  float _time = 5;                  // s a point lives
  float _minVertexDistance = 0.1f;  // m
  float _startWidth = 1;
  float _endWidth = 1;
  float _widthMultiplier = 1;
  std::optional<AnimationCurve> _widthCurve;
  Gradient _colorGradient = Gradient::TwoColors(Color::White(), Color::White());
  std::shared_ptr<DataAsset> _material;
};

}  // namespace Engine
