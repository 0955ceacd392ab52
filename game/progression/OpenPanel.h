#pragma once
// OpenPanel: one tab of a tabbed window: the button that opens it and the page it shows.
// Headers that include this one may also read JSON: the button's header (with the field codecs)
// stays out of them.
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Game::Scripts::UI::Inventory {

struct OpenPanel {
  using IsDataStruct = void;
  Engine::Ref<Engine::UI::Button> Button;
  Engine::Ref<Engine::UI::RectTransform> Panel;
};

}  // namespace Game::Scripts::UI::Inventory
