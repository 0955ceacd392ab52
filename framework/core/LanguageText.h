#pragma once
// LanguageText: fills the plain UI text of its object with the text of a fixed alias (the
// alias's member name is the key; a miss shows "####"), again whenever a language becomes
// ready while it is enabled.
#include "engine/core/Component.h"
#include "framework/core/Languages.h"

namespace ORBEX::Localization {

class LanguageText : public Engine::Behaviour {
 public:
  enum class AliasNames { play_btn = 0 };

  AliasNames alias = AliasNames::play_btn;

  void Refresh(Languages::Language any_lang);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ORBEX::Localization
