/*
 * Works out in world units the edges and size of what an orthographic camera shows, and converts
 * points between screen and world. Functions with an optional camera resolve it through Pick,
 * which falls back to FindCamera, while MinWorld and MaxWorld use the camera they are given.
 * Nothing is cached, so each call reads the camera's current position, size and aspect.
 */
#include "framework/core/GetScreen.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace ORBEX {
namespace {

// Gives null only when no camera was passed and FindCamera found none. The callers dereference the
// result directly, so a camera must exist.
Engine::Camera* Pick(Engine::Camera* camera) { return camera ? camera : GetScreen::FindCamera(); }
Engine::Vector3 Position(Engine::Camera* c) { return c->GetTransform()->Position(); }

}  // namespace

Engine::Camera* GetScreen::FindCamera() {
  if (Engine::Camera* main = Engine::Camera::Main()) return main;
  auto all = Engine::Camera::AllCameras();
  for (Engine::Camera* c : all)
    if (c->Name() == "Main Camera") return c;
  return all.empty() ? nullptr : all.front();
}

Engine::Vector3 GetScreen::ScreenToWorldPoint(Engine::Vector3 point, Engine::Camera* camera) {
  return Pick(camera)->ScreenToWorldPoint(point);
}
Engine::Vector2 GetScreen::WorldToScreenPoint(Engine::Vector3 point, Engine::Camera* camera) {
  return Engine::Vector2(Pick(camera)->WorldToScreenPoint(point));
}
float GetScreen::left(Engine::Camera* camera) {
  Engine::Camera* c = Pick(camera);
  // The orthographic size is half the visible height, and times the aspect it is half the width:
  // at x = 2 with size 5 and aspect 1.6, left is 2 - 8 = -6 and right is 10.
  return Position(c).x - c->OrthographicSize() * c->Aspect();
}
float GetScreen::right(Engine::Camera* camera) {
  Engine::Camera* c = Pick(camera);
  return Position(c).x + c->OrthographicSize() * c->Aspect();
}
float GetScreen::bottom(Engine::Camera* camera) {
  Engine::Camera* c = Pick(camera);
  return Position(c).y - c->OrthographicSize();
}
float GetScreen::top(Engine::Camera* camera) {
  Engine::Camera* c = Pick(camera);
  return Position(c).y + c->OrthographicSize();
}
float GetScreen::width(Engine::Camera* camera) {
  Engine::Camera* c = Pick(camera);
  return c->OrthographicSize() * c->Aspect() * 2;
}
float GetScreen::height(Engine::Camera* camera) { return Pick(camera)->OrthographicSize() * 2; }
Engine::Vector3 GetScreen::MinWorld(Engine::Camera* c) {
  Engine::Vector3 p = Position(c);
  // z is the camera's own depth, here and in MaxWorld.
  return {p.x - c->OrthographicSize() * c->Aspect(), p.y - c->OrthographicSize(), p.z};
}
Engine::Vector3 GetScreen::MaxWorld(Engine::Camera* c) {
  Engine::Vector3 p = Position(c);
  return {p.x + c->OrthographicSize() * c->Aspect(), p.y + c->OrthographicSize(), p.z};
}

}  // namespace ORBEX
