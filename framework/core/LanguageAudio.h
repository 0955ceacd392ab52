#pragma once
// LanguageAudio: the audio layer's way to a localized clip by name.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace ORBEX::Audio {

class LanguageAudio {
 public:
  // The current language's clip, else the language-independent one; multilanguage is not read.
  static std::shared_ptr<Engine::AudioClip> GetSoundByName(const std::string& name, bool multilanguage);
};

}  // namespace ORBEX::Audio
