#pragma once
// LocalizationManager: the program's current language. This first form holds the language
// the project settings name as the main one until something chooses another.
#include "framework/core/Languages.h"

namespace ORBEX::Localization {

class LocalizationManager {
 public:
  static Languages::Language CurrentLanguage();
  static void SetCurrentLanguage(Languages::Language language);
};

}  // namespace ORBEX::Localization
