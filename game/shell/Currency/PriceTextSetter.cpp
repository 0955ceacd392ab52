/*
 * Carries a billing's price to up to two labels. Awake subscribes to the price event, Start writes
 * the first price directly without raising that event, and OnDestroy unsubscribes. Both paths end
 * in SetPriceToText, so the labels get identical text.
 */
#include "game/shell/Currency/PriceTextSetter.h"

#include <string>

#include "engine/scene/TypeRegistry.h"

namespace GameResources {

const bool PriceTextSetter::registered = Engine::TypeBuilder<PriceTextSetter>("PriceTextSetter")
                                             .Base<Engine::Behaviour>()
                                             .Field("_resourceBilling", &PriceTextSetter::_resourceBilling)
                                             .Field("_text", &PriceTextSetter::_text)
                                             .Field("_worldText", &PriceTextSetter::_worldText)
                                             .Field("_isSetPriceOnStart", &PriceTextSetter::_isSetPriceOnStart)
                                             .Done();

void PriceTextSetter::Awake() {
  if (!_resourceBilling) return;
  // The billing subscribed to is remembered separately, so OnDestroy removes the handler from that
  // same one even if _resourceBilling has since been pointed elsewhere.
  _listened = _resourceBilling;
  _listened->OnPriceChanged().Add(Engine::Delegate<void(int)>(this, &PriceTextSetter::SetPriceToText));
}

void PriceTextSetter::Start() {
  if (_isSetPriceOnStart && _resourceBilling) SetPriceToText(_resourceBilling->Price());
}

void PriceTextSetter::OnDestroy() {
  if (_listened) _listened->OnPriceChanged().RemoveTarget(this);
}

void PriceTextSetter::SetPriceToText(int price) {
  const std::string text = std::to_string(price);
  if (_text) _text->SetText(text);
  if (_worldText) _worldText->SetText(text);
}

}  // namespace GameResources
