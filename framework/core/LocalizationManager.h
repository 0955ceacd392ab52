#pragma once
// LocalizationManager: the program's one door to localized strings and sounds. It holds one
// storage (the current language's sounds, see LocalizationStorage) and one text table; a new
// storage or a newly loaded table replaces the old. Before start-up has installed a storage
// every call still answers: GetLanguage detects, GetString gives the default, GetSound logs.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/core/FrameworkEnums.h"
#include "framework/core/Languages.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

namespace Localization {
class LocalizationStorage;
class LocalizationText;
}  // namespace Localization

class LocalizationManager {
 public:
  static constexpr const char* earlyTryMessage =
      "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
      "scene.";

  // Installs the storage and makes the target language ready (None: the detected one).
  static void Initialize(std::shared_ptr<Localization::LocalizationStorage> storage_handler,
                         Languages::Language target);
  static void SetLanguage(Languages::Language lang);
  static Languages::Language GetLanguage();
  // The name the first callers used for GetLanguage.
  static Languages::Language CurrentLanguage() { return GetLanguage(); }
  // The table's text for key; defValue when there is none (no table, or a miss); a miss
  // with an empty defValue gives "####" and a logged error.
  static std::string GetString(const std::string& key, const std::string& defValue);
  static std::string GetString(const std::string& key) { return GetString(key, "####"); }
  static std::shared_ptr<Engine::AudioClip> GetSound(const std::string& name);
  static void AddSound(const std::shared_ptr<Engine::AudioClip>& clip, bool multilanguage);
  // Starts loading the language's table unless text tables are off or it is loaded.
  static void InitLanguageText(Languages::Language lang);
  // On failure the main language's table is tried (unless this was it); the old table stays.
  static void ResultLoadTextHandler(std::shared_ptr<Localization::LocalizationText> result, bool successfully,
                                    Languages::Language lang);
  // ".json", ".xml", or "" for the formats without a download.
  static std::string FileExtension(TextFormat format);
  static Languages::LanguageEvent& OnLanguageLoaded();

  static std::shared_ptr<Localization::LocalizationText> localization_text();
  static std::shared_ptr<Localization::LocalizationStorage> storage();
  static Languages::Language loaded_text_lang();
};

namespace Localization {
// Callers inside the localization namespace name the manager from there.
using ORBEX::LocalizationManager;
}  // namespace Localization

}  // namespace ORBEX
