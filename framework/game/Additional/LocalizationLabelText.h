#pragma once
// LocalizationLabelText: a rich-text label filled from the text table by key when asked
// (Refresh); it does not follow language changes by itself.
#include <string>

#include "engine/core/Component.h"
#include "framework/core/Languages.h"

namespace Game::Scripts::Additional {

class LocalizationLabelText : public Engine::Behaviour {
 public:
  std::string key;  // a text key

  // The table's text, "####" for a key it lacks.
  void Refresh(ORBEX::Languages::Language any_lang);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace Game::Scripts::Additional
