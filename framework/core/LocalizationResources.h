#pragma once
// LocalizationResources: the storage that reads clips from the built-in resources: the
// language-independent ones once, from "Sounds/NonLanguage/", and a language's own from
// "Sounds/MultiLanguage/" + its member name + "/" each time it is made ready.
#include "framework/core/LocalizationStorage.h"

namespace ORBEX::Localization {

class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";
  static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";

  LocalizationResources();
  // The detected language.
  void InitLanguage() override;
  // Nothing for the language already loaded; a language the project does not offer is
  // refused (logged) and the current one announced again without saving.
  void InitLanguage(Languages::Language required_lang) override;
  void InitLanguageSounds(Languages::Language required_lang);
};

}  // namespace ORBEX::Localization
