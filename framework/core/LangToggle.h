#pragma once
// LangToggle: one language's toggle. It deactivates its object when the project does not
// offer the language; otherwise it starts switched on for the current language, and
// switching it on chooses its language (switching off chooses nothing).
#include "engine/core/Component.h"
#include "framework/core/Languages.h"

namespace ORBEX::Localization {

class LangToggle : public Engine::Behaviour {
 public:
  Languages::Language lang = Languages::Language::None;

  void OnValueChanged(bool enabled);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ORBEX::Localization
