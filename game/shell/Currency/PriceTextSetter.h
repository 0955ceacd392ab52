#pragma once
// PriceTextSetter: writes a billing's price in decimal into its label (_text) and its
// world-space label (_worldText), each only when set: at start (with _isSetPriceOnStart) and
// at every price change until it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shell/Currency/ResourceBilling.h"

namespace GameResources {

class PriceTextSetter : public Engine::Behaviour {
 public:
  void SetPriceToText(int price);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<ResourceBilling> _resourceBilling;
  Engine::Ref<Engine::UI::Text> _text;
  Engine::Ref<Engine::UI::Text> _worldText;
  bool _isSetPriceOnStart = true;
  Engine::Ref<ResourceBilling> _listened;  // the billing whose price event holds this setter
};

}  // namespace GameResources
