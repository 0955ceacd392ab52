/*
 * Keeps the aging points of a trail and derives each point's width and colour from its age.
 * Advance ages the points, drops the expired ones and appends the current position at the back;
 * Fraction turns an age into 0..1, and WidthAt and ColorAt sample with it. Enabling registers the
 * component with the AnimationSystem, and disabling empties the trail, so it starts afresh when
 * enabled again.
 */
#include "engine/anim/TrailRenderer.h"

#include "engine/anim/AnimationCurveCodec.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/GradientCodec.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

// The colours go through their setters, which keep a two-colour gradient; a whole gradient
// comes after them, so written settings read back to the same gradient.
const bool TrailRenderer::registered =
    TypeBuilder<TrailRenderer>("TrailRenderer")
        .Base<Behaviour>()
        .Field("emitting", &TrailRenderer::_emitting)
        .Property<float>("time", &TrailRenderer::Time, &TrailRenderer::SetTime)
        .Property<float>("minVertexDistance", &TrailRenderer::MinVertexDistance, &TrailRenderer::SetMinVertexDistance)
        .Field("startWidth", &TrailRenderer::_startWidth)
        .Field("endWidth", &TrailRenderer::_endWidth)
        .Field("widthMultiplier", &TrailRenderer::_widthMultiplier)
        .Property<Color>("startColor", &TrailRenderer::StartColor, &TrailRenderer::SetStartColor)
        .Property<Color>("endColor", &TrailRenderer::EndColor, &TrailRenderer::SetEndColor)
        .Field("colorGradient", &TrailRenderer::_colorGradient)
        .Field("widthCurve", &TrailRenderer::_widthCurve)
        .Field("material", &TrailRenderer::_material)
        .Done();

// The far end is sampled before the gradient is replaced; any keys between the two ends are lost.
void TrailRenderer::SetStartColor(Color color) {
  const Color end = EndColor();
  _colorGradient = Gradient::TwoColors(color, end);
}

void TrailRenderer::SetEndColor(Color color) {
  const Color start = StartColor();
  _colorGradient = Gradient::TwoColors(start, color);
}

// With a lifetime of 5 s, an age of 2 s gives 0.4. A bad index or a zero lifetime gives 0, which
// also avoids dividing by zero. The clamp matters when SetTime shortens the lifetime before the
// next Advance drops old points.
float TrailRenderer::Fraction(int index) const {
  if (index < 0 || index >= PositionCount() || _time <= 0) return 0;
  return Mathf::Clamp01(_points[static_cast<std::size_t>(index)].age / _time);
}

float TrailRenderer::WidthAt(int index) const {
  const float f = Fraction(index);
  const float width = _widthCurve ? _widthCurve->Evaluate(f) : Mathf::Lerp(_startWidth, _endWidth, f);
  return width * _widthMultiplier;
}

Color TrailRenderer::ColorAt(int index) const { return _colorGradient.Evaluate(Fraction(index)); }

void TrailRenderer::Advance(float deltaTime) {
  for (auto& p : _points) p.age += deltaTime;
  std::erase_if(_points, [&](const Point& p) { return p.age > _time; });
  // Ageing and removal come before this test, so a trail that stops emitting still runs out.
  if (!_emitting) return;
  const Vector3 here = GetTransform()->Position();
  if (_points.empty() || Vector::Distance(_points.back().position, here) >= _minVertexDistance)
    _points.push_back({here, 0});
}

void TrailRenderer::OnEnable() { Runtime::Current().GetSystem<AnimationSystem>().Add(this); }
void TrailRenderer::OnDisable() {
  _points.clear();
  if (auto* system = Runtime::Current().FindSystem<AnimationSystem>()) system->Remove(this);
}

}  // namespace Engine
