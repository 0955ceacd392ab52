#pragma once
// LocalizationStorage: holds the current language's sound clips and the language-independent
// ones, keyed by lower-case clip name, and makes a language ready: it starts that language's
// text table, saves the choice when asked and announces the language (OnLanguageLoaded). The
// announcement comes when the sounds are ready; a table that arrives later announces nothing.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/core/Languages.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX::Localization {

class LocalizationStorage {
 public:
  using ClipTable = std::map<std::string, std::shared_ptr<Engine::AudioClip>>;

  virtual ~LocalizationStorage() = default;

  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Languages::Language required_lang) = 0;
  // loaded_lang, or the detected language (without the availability test) until one is ready.
  virtual Languages::Language GetLoadedLang();
  virtual bool IsLanguageReady();
  virtual bool TryGetSoundLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& result);
  // Without any language-independent clip this succeeds with no clip.
  virtual bool TryGetSoundNonLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& result);

  // Under the lower-case name; a name already present keeps its first clip (logged).
  void AddSound(const std::shared_ptr<Engine::AudioClip>& clip, ClipTable& list);
  void SetReadyLanguage(Languages::Language lang, bool save);

  // Per runtime, like every framework static.
  static Languages::LanguageEvent& OnLanguageLoaded();

  ClipTable language_sounds;
  ClipTable nonlanguage_sounds;
  Languages::Language loaded_lang = Languages::Language::None;
};

}  // namespace ORBEX::Localization
