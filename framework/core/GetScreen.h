#pragma once
// GetScreen: the scene's camera and the world rectangle an orthographic camera shows.
#include "engine/core/MathTypes.h"

namespace Engine {
class Camera;
}

namespace ORBEX {

class GetScreen {
 public:
  // The main camera, else the first camera named "Main Camera", else the first camera.
  static Engine::Camera* FindCamera();
  static Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 point, Engine::Camera* camera = nullptr);
  static Engine::Vector2 WorldToScreenPoint(Engine::Vector3 point, Engine::Camera* camera = nullptr);
  static float left(Engine::Camera* camera = nullptr);
  static float right(Engine::Camera* camera = nullptr);
  static float bottom(Engine::Camera* camera = nullptr);
  static float top(Engine::Camera* camera = nullptr);
  static float width(Engine::Camera* camera = nullptr);
  static float height(Engine::Camera* camera = nullptr);
  static Engine::Vector3 MinWorld(Engine::Camera* camera);
  static Engine::Vector3 MaxWorld(Engine::Camera* camera);
};

}  // namespace ORBEX
