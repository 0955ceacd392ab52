#pragma once
// LocalizationManager: the program's current language. This first form holds the language
// the project settings name as the main one until something chooses another.
#include <string>

#include "framework/core/Languages.h"

namespace ORBEX::Localization {

class LocalizationManager {
 public:
  static Languages::Language CurrentLanguage();
  static void SetCurrentLanguage(Languages::Language language);
  // Placeholder until the text tables arrive: every key reads as its default.
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static Languages::Language GetLanguage();
};

}  // namespace ORBEX::Localization
