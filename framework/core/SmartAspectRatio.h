#pragma once
// SmartAspectRatio: fits an orthographic camera once to screens wider or narrower than the
// design aspect, then removes itself. The table runs from the widest ratio to the narrowest;
// the first entry not wider than the screen decides: type 0 keeps the size, 2 keeps the
// design width fully visible, 1 goes half way.
#include <vector>

#include "engine/core/Component.h"

namespace ORBEX {

class SmartAspectRatio : public Engine::Behaviour {
 public:
  struct Aspect {
    using IsDataStruct = void;
    int x = 16;
    int y = 9;
    float type = 0;
  };

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  std::vector<Aspect> aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                 {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  static const bool registered;
};

}  // namespace ORBEX
