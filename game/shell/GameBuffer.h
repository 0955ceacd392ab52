#pragma once
// GameBuffer: the camera sensitivity the older settings slider keeps in the preferences
// (default 1), and the event that tells the follow camera of a new value.
#include "engine/core/Event.h"

namespace Game::Scripts {

class GameBuffer {
 public:
  static constexpr const char* CameraSensitivityKey = "CameraSensitivity";

  static float CameraSensitivity();
  static void SetCameraSensitivity(float value);
  // Stores the value, then raises OnChangeCameraSensitivity with it.
  static void ChangeCameraSensitivity(float value);
  static Engine::Event<float>& OnChangeCameraSensitivity();
};

}  // namespace Game::Scripts
