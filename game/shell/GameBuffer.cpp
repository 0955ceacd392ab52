/*
 * Reads and writes the camera sensitivity straight through the preferences, with no cached copy;
 * ChangeCameraSensitivity also notifies listeners, while SetCameraSensitivity stores silently.
 */
#include "game/shell/GameBuffer.h"

#include "engine/core/ClassEvent.h"
#include "engine/scene/PlayerPrefs.h"

namespace Game::Scripts {

float GameBuffer::CameraSensitivity() { return Engine::PlayerPrefs::GetFloat(CameraSensitivityKey, 1.0f); }

void GameBuffer::SetCameraSensitivity(float value) { Engine::PlayerPrefs::SetFloat(CameraSensitivityKey, value); }

void GameBuffer::ChangeCameraSensitivity(float value) {
  // Stored first, so a listener that reads CameraSensitivity gets the new value.
  SetCameraSensitivity(value);
  OnChangeCameraSensitivity().Invoke(value);
}

Engine::Event<float>& GameBuffer::OnChangeCameraSensitivity() {
  return Engine::ClassEvent<GameBuffer, struct SensitivityTag, float>();
}

}  // namespace Game::Scripts
