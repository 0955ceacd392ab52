#pragma once
// Tween shortcuts for render objects: a camera's field of view and a material colour. Each
// tween dies with its target.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

Tween FieldOfView(Camera* camera, float endDegrees, float duration);
Tween MaterialColor(Material* material, Color end, float duration, const std::string& property = "_Color");

}  // namespace Engine::Tweens
