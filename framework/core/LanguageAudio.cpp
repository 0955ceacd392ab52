/*
 * Passes the name straight to LocalizationManager::GetSound; the flag is unnamed and ignored, so
 * both its values give the same clip.
 */
#include "framework/core/LanguageAudio.h"

#include "framework/core/LocalizationManager.h"

namespace ORBEX::Audio {

std::shared_ptr<Engine::AudioClip> LanguageAudio::GetSoundByName(const std::string& name, bool) {
  return LocalizationManager::GetSound(name);
}

}  // namespace ORBEX::Audio
