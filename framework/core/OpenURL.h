#pragma once
// OpenURL: opens a fixed address in the system browser, with its own address on iOS when
// one is given.
#include <string>

#include "framework/core/PointerClickBase.h"

namespace ORBEX {

class OpenURL : public PointerClickBase {
 public:
  void Click(Engine::UI::PointerEventData* eventData = nullptr) override;

  std::string URL = "https://towerclimb.example/";
  std::string overrideForIOS;

 private:
  static const bool registered;
};

}  // namespace ORBEX
