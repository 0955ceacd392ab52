#pragma once
// LanguageTextKeyText: LanguageTextKey for a rich-text label. The engine's one text component
// draws markup itself, so the two differ only in the name scenes use.
#include "framework/core/LanguageTextKey.h"

namespace ORBEX::Localization {

class LanguageTextKeyText : public LanguageTextKey {
 public:
  static const bool registered;
};

}  // namespace ORBEX::Localization
