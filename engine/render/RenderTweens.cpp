/*
 * Builds tweens from getter and setter pairs passed to On.
 */
#include "engine/render/RenderTweens.h"

namespace Engine::Tweens {

Tween FieldOfView(Camera* camera, float endDegrees, float duration) {
  return On(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, endDegrees, duration);
}

Tween MaterialColor(Material* material, Color end, float duration, const std::string& property) {
  // The lambdas copy the property name because they run after this call, when the caller's string
  // may be gone.
  return On(
      material, [property](const Material& m) { return m.GetColor(property); },
      [property](Material& m, Color c) { m.SetColor(property, c); }, end, duration);
}

}  // namespace Engine::Tweens
