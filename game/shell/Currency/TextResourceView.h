#pragma once
// TextResourceView: an amount followed by its currency's inline sprite, for rich-text labels:
// GetText(100, Coins) is `100 <sprite name="Coins">`.
#include <string>

#include "game/shell/Currency/ResourceType.h"

namespace Engine::UI {
class Text;
}

namespace GameResources {

class ResourceBilling;

class TextResourceView {
 public:
  static std::string GetText(int amount, ResourceType type);
  static void SetResourceText(Engine::UI::Text& text, int amount, ResourceType type);
  // The billing's price in its currency.
  static void SetResourceText(Engine::UI::Text& text, const ResourceBilling& billing);
};

}  // namespace GameResources
