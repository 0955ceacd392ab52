#pragma once
// ControllerSource: where the SDL input backend gets its game controllers. SDL announces a
// controller by device index; opening it yields the instance id that all its later events
// carry. The SDL source opens real controllers; tests give a source of their own, so
// hot-plug can be played with synthetic events and no hardware.
#include <SDL_gamecontroller.h>

#include <map>
#include <string>

namespace Engine::Platform {

struct OpenedController {
  int instanceId = -1;
  std::string name;
};

class ControllerSource {
 public:
  virtual ~ControllerSource() = default;
  // False, with a logged error, when the device cannot be opened (it left meanwhile).
  virtual bool Open(int deviceIndex, OpenedController& out) = 0;
  virtual void Close(int instanceId) = 0;
};

// Real controllers through SDL_GameController; closes what it opened when destroyed.
class SdlControllerSource : public ControllerSource {
 public:
  SdlControllerSource() = default;
  ~SdlControllerSource() override;
  SdlControllerSource(const SdlControllerSource&) = delete;
  SdlControllerSource& operator=(const SdlControllerSource&) = delete;

  bool Open(int deviceIndex, OpenedController& out) override;
  void Close(int instanceId) override;

 private:
  std::map<int, SDL_GameController*> _open;  // by instance id
};

}  // namespace Engine::Platform
