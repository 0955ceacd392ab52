#pragma once
// OpenPolicyURL: opens the privacy policy, or the terms of use, of this platform from the
// project settings. It hides itself when the project gives no such address.
#include <string>

#include "framework/core/PointerClickBase.h"

namespace ORBEX {

class OpenPolicyURL : public PointerClickBase {
 public:
  std::string GetURL() const;
  void Click(Engine::UI::PointerEventData* eventData = nullptr) override;

  bool openTermsOfUse = false;

 protected:
  void Start() override;

 private:
  static const bool registered;
};

}  // namespace ORBEX
