/*
 * Formats an amount with its currency's sprite tag. Both SetResourceText overloads end in GetText,
 * so the format is kept in one place.
 */
#include "game/shell/Currency/TextResourceView.h"

#include "engine/ui/Text.h"
#include "game/shell/Currency/ResourceBilling.h"

namespace GameResources {

// The tag uses the registered enum name, so renaming a currency changes it.
std::string TextResourceView::GetText(int amount, ResourceType type) {
  return std::to_string(amount) + " <sprite name=\"" + Engine::EnumNames<ResourceType>::Name(type) + "\">";
}

void TextResourceView::SetResourceText(Engine::UI::Text& text, int amount, ResourceType type) {
  text.SetText(GetText(amount, type));
}

void TextResourceView::SetResourceText(Engine::UI::Text& text, const ResourceBilling& billing) {
  SetResourceText(text, billing.Price(), billing.ResourceType());
}

}  // namespace GameResources
