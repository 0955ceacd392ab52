#pragma once
// LanguageTextKey: fills the plain UI text of its object from the text table by key, and
// again whenever a language becomes ready while it is enabled. An empty default takes the
// authored text, so a key the table lacks keeps what the scene shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Languages.h"

namespace ORBEX::Localization {

class LanguageTextKey : public Engine::Behaviour {
 public:
  std::string text_key;  // a text key
  std::string defaultValue;

  void Refresh(Languages::Language any_lang);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ORBEX::Localization
