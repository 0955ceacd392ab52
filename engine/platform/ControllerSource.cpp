/*
 * Opens SDL game controllers by device index and holds each under its instance id until it is
 * closed or the source is destroyed. The map keeps one reference per controller, however often the
 * same one is opened.
 */
#include "engine/platform/ControllerSource.h"

#include "engine/core/Log.h"

namespace Engine::Platform {

SdlControllerSource::~SdlControllerSource() {
  for (auto& [id, controller] : _open) SDL_GameControllerClose(controller);
}

bool SdlControllerSource::Open(int deviceIndex, OpenedController& out) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Error("Input: cannot open game controller " + std::to_string(deviceIndex) + ": " + SDL_GetError());
    return false;
  }
  out.instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  const char* name = SDL_GameControllerName(controller);
  // SDL may know no name and return null, which std::string cannot take.
  out.name = name ? name : "Gamepad";
  // Opening a controller twice hands out the same one with one more reference.
  if (auto it = _open.find(out.instanceId); it != _open.end()) SDL_GameControllerClose(it->second);
  _open[out.instanceId] = controller;
  return true;
}

void SdlControllerSource::Close(int instanceId) {
  auto it = _open.find(instanceId);
  // An id that is not open is ignored, so closing twice does nothing.
  if (it == _open.end()) return;
  SDL_GameControllerClose(it->second);
  _open.erase(it);
}

}  // namespace Engine::Platform
