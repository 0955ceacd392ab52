#pragma once
// ContentItemColor: a content item's three-part colour set (top, main, bottom image), one entry
// of an authored palette chosen by index. SetColor is bound in the data file; an index outside
// the palette changes nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Infrastructure {

class ContentItemColor : public Engine::Behaviour {
 public:
  struct ColorData {
    using IsDataStruct = void;
    Engine::Color upColor;
    Engine::Color mainColor;
    Engine::Color downColor;
  };

  void SetColor();
  void SetIndex(int value) { index = value; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::UI::Image> upImage;
  Engine::Ref<Engine::UI::Image> mainImage;
  Engine::Ref<Engine::UI::Image> downImage;
  std::vector<ColorData> colors;
  int index = 0;
};

}  // namespace Game::Scripts::Infrastructure
